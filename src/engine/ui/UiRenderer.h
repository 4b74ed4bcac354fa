#pragma once

#include <memory>

/// Draws every canvas over the bound render target. Needs the OpenGL context for its whole life.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();

    void Draw(int pixelWidth, int pixelHeight);

private:
    struct Resources;
    std::unique_ptr<Resources> resources_;
};
