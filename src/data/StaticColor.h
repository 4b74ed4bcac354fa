/*
 * Builds the colours at compile time from hexadecimal RGB numbers, two digits for a channel:
 * 0x1764E6 has red 0x17, green 0x64 and blue 0xE6.
 */
#pragma once

#include "engine/core/Math.h"

/// Colours that panels set from code.
namespace StaticColor {

inline constexpr Color Color_1764E6 = Color::FromRgb(0x1764E6);
inline constexpr Color Color_343434 = Color::FromRgb(0x343434);
inline constexpr Color Color_FF6451 = Color::FromRgb(0xFF6458);
inline constexpr Color Pink = Color::FromRgb(0xEF7B9D);
inline constexpr Color Blue = Color::FromRgb(0x3452C3);
inline constexpr Color Pink_Deep = Color::FromRgb(0xDB4F78);
inline constexpr Color Blue_Deep = Color::FromRgb(0x0D2B66);

}  // namespace StaticColor
