/*
 * Keeps the window's real size and insets, and derives the logical size, scale and safe area from
 * them on each call, so no setter has to update the others.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace {

glm::ivec2 pixels{720, 1280};
int logicalWidth = 0;  // 0 until the game sets one.
Vec2 lowInsets{0.0f};
Vec2 highInsets{0.0f};

}  // namespace

int Screen::Width() { return logicalWidth > 0 ? logicalWidth : pixels.x; }
// With a logical width of 720, a window of 1080 by 2400 has scale 1.5 and height 1600.
int Screen::Height() { return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels.y) / PixelScale()))); }
void Screen::SetResolution(int width, int /*height*/) { logicalWidth = width; }

int Screen::PixelWidth() { return pixels.x; }
int Screen::PixelHeight() { return pixels.y; }
float Screen::PixelScale() { return static_cast<float>(pixels.x) / static_cast<float>(Width()); }
// At least 1, because `PixelScale` divides by the width and `Height` by the scale.
void Screen::SetPixelSize(int width, int height) { pixels = {std::max(1, width), std::max(1, height)}; }

Rect Screen::SafeArea() {
    const Vec2 corner = lowInsets / PixelScale(), size = Size() - (lowInsets + highInsets) / PixelScale();
    return {corner.x, corner.y, size.x, size.y};
}

void Screen::SetInsets(int left, int bottom, int right, int top) {
    lowInsets = {left, bottom};
    highInsets = {right, top};
}
