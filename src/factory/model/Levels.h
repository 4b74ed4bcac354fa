/// How numbers grow with a level.
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "data/DataSources.h"
#include "data/TableText.h"
#include "factory/model/HarvesterModel.h"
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

// What a level of each kind earns or does, from its row alone. The table check holds every level on sale to change
// what its panel shows, so it reads these too.

/// The centre machine's income a truckload at a level, of which only the whole part is paid and shown, times
/// `factor`. `income` is the row's `Income`, which the row keeps as text.
inline BigInt CentreIncome(float income, const CenterMachineData& row, int level, float factor) {
    return NumberUtils::Mutifloat(NumberUtils::Mutifloat(1, income * Power(row.IncomePlus, level)), factor);
}

/// What one harvester is shown to earn a minute.
inline BigInt HarvesterIncomePerMin(const HarvesterData& row, int level) {
    return NumberUtils::Mutifloat(Grown(row.Income, row.IncomePlus, level),
                                  HarvesterModel::TIME_PER_MIN_HARVESTER_CAN_LOAD);
}

/// A forklift's speed without a manager and before the workshop's bonus.
inline float ForkliftSpeed(const ForkliftData& row, int level) {
    return row.Speed + row.SpeedPlus * static_cast<float>(level);
}

/// A forklift drives, and shows, its speed to a tenth.
inline float ToTheTenth(float speed) { return std::nearbyint(speed * 10) / 10; }

/// A forklift's cases a trip without a manager: one more every `CapacityPlus` levels, or none for 0.
inline int ForkliftCapacity(const ForkliftData& row, int level) {
    return row.Capacity + (row.CapacityPlus == 0 ? 0 : level / row.CapacityPlus);
}
