#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

class Renderer;
struct SDL_Window;
union SDL_Event;

/// The portrait window and its OpenGL ES 3 context. It keeps `Screen` at its size and feeds `Input`.
class Window {
public:
    struct Options {
        std::string title = {};
        /// In pixels; zero for the largest 9:16 that suits the desktop.
        glm::ivec2 size{0, 0};
        /// Only a context, for screenshots: needs no display.
        bool hidden = false;
    };

    /// Throws one line that says what the machine lacks.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles what has happened since the last call. While minimised it first sleeps until something does.
    void Poll();
    bool Closed() const { return closed_; }
    bool Minimised() const { return minimised_; }

    /// Shows the renderer's last frame.
    void Present(const Renderer& renderer);

private:
    void Handle(const SDL_Event& event);
    void MeasureScreen();
    Vec2 ToScreen(int x, int y) const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool closed_ = false;
    bool minimised_ = false;
};
