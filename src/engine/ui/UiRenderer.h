#pragma once

#include <memory>

/// Draws every canvas over the bound render target. Needs the OpenGL context for its whole life.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();

    /// An `exact` frame draws each picture at its own size, however long making them takes.
    void Draw(int pixelWidth, int pixelHeight, bool exact = false);

private:
    struct Resources;
    std::unique_ptr<Resources> resources_;
};
