/// How numbers grow with a level.
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "data/TableText.h"
#include "framework/utils/NumberUtils.h"

/// What the first extra truck, forklift and case cost, whatever the tables say: the tutorial buys them before the
/// player has any income.
inline constexpr int kStarterPrice = 10;

/// In single precision, which the balance of the game depends on.
inline float Power(float base, int level) { return std::pow(base, static_cast<float>(level)); }

/// A table's big amount times `growth` to the power of `level`: nearly every price.
inline BigInt Grown(std::string_view base, float growth, int level) {
    return NumberUtils::Mutifloat(TableText::Amount(base), Power(growth, level));
}

/// In a list by level the last entry serves all higher levels. Throws for an empty list.
template <class T>
T GetValueOrLastOne(const std::vector<T>& list, int index) {
    return list.at(std::min(index, static_cast<int>(list.size()) - 1));
}
