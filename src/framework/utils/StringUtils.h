#pragma once

#include <concepts>
#include <span>
#include <string>

#include "engine/core/BigInt.h"

inline namespace CFramework {

/// The short form in which every amount is shown: "999", "1.2K", "123.4M". The tenth is cut, never rounded, so the
/// player is never shown more than they have.
namespace StringUtils {

std::string GetNumStr(const BigInt& num);
/// Rounds to a whole number first, halves to the even neighbour.
std::string GetNumStr(float num);

template <std::integral T>
std::string GetNumStr(T num) {
    return GetNumStr(BigInt(num));
}

/// The letters of the short form, smallest first: each stands for a thousand of the one before it.
std::span<const char* const> ShortScaleSymbols();

}  // namespace StringUtils
}  // namespace CFramework
