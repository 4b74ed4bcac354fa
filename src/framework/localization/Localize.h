#pragma once

#include <string>
#include <string_view>

#include "engine/core/Format.h"

inline namespace CFramework {

/// The text of `key` in the player's language.
std::string Localize(std::string_view key);

/// The same with its "{0}", "{1}" ... filled in.
template <class First, class... Rest>
std::string Localize(std::string_view key, const First& first, const Rest&... rest) {
    return Format(Localize(key), first, rest...);
}

}  // namespace CFramework
