#pragma once

#include <cstdint>
#include <vector>

/// Premultiplied pixels, top row first, each 0xAARRGGBB.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    int width = 0;
    int height = 0;
    /// For a glyph, where its top left pixel lies from the pen, y down.
    int left = 0;
    int top = 0;
    std::vector<std::uint32_t> pixels;
};
