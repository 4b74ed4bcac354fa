#pragma once

#include "engine/core/Math.h"

/// The size of the picture. The game and its input work in logical pixels, from the bottom left with y up;
/// drawing uses the window's real pixels. Needs no window.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size() { return {Width(), Height()}; }
    /// The logical width stays as given from now on; the height follows the window's shape.
    static void SetResolution(int width, int height);

    static int PixelWidth();
    static int PixelHeight();
    /// Real pixels to one logical pixel.
    static float PixelScale();
    static void SetPixelSize(int width, int height);

    /// In logical pixels: the part that no notch or system bar covers.
    static Rect SafeArea();
    /// In real pixels. A desktop window has none.
    static void SetInsets(int left, int bottom, int right, int top);
};
