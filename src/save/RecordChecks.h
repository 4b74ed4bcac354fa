/// The checks that the records' `Validate` share: each throws, naming what it found, when a value is one that no game
/// writes.
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace record_checks {

/// The most that a list of a save holds whose length follows the tables: a record of each chapter, machine, manager,
/// mission, guide step, workshop item or house, and the orders, which grow with the managers. It is more than ten
/// times the longest such table (the guide's), so that the tables can grow without a save being set aside, and little
/// enough that a chapter is built in a moment. The lists of places on the factory floor have limits of their own.
inline constexpr std::size_t kLongestList = 1000;

/// The game takes from a count only what it holds, and a grant stops at the largest whole number: no count is below 0.
inline void CheckCounts(std::initializer_list<std::pair<std::string_view, int>> counts) {
    for (const auto& [what, count] : counts)
        if (count < 0) throw std::runtime_error(fmt::format("{} cannot be {}", what, count));
}

inline void CheckRange(std::string_view what, int value, int least, int most) {
    if (value < least || value > most)
        throw std::runtime_error(fmt::format("{} cannot be {}: it runs from {} to {}", what, value, least, most));
}

/// A list longer than any that a game makes.
inline void CheckLength(std::string_view what, std::size_t length, std::size_t most) {
    if (length > most)
        throw std::runtime_error(fmt::format("{} holds {}, and a game holds at most {}", what, length, most));
}

}  // namespace record_checks
