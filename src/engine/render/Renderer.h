#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

/// Draws whole frames, the scene and then the canvases, into a picture of the screen's real size.
/// It needs a `Window` for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// An `exact` frame, as for a saved picture, has no picture stand in for one that is yet to be made.
    void Draw(bool exact = false);
    /// Waits until the last frame is really drawn, for timing it.
    void Finish() const;

    /// Of the last frame.
    int DrawCalls() const;
    int Triangles() const;
    /// Premultiplied 0xAARRGGBB, top row first.
    std::vector<uint32_t> Pixels() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// Copies the last frame to the window's back buffer.
    void CopyToWindow() const;

private:
    struct Passes;
    std::unique_ptr<Passes> passes_;
};
