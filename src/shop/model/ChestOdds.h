#pragma once

#include <array>
#include <string>
#include <vector>

#include "shop/model/ChestRoll.h"

enum class eProbability { star, money, manager, blue };

/// One thing that a chest may hold.
struct ProbabilityModel {
    eProbability Type = eProbability::star;
    /// For a blueprint piece: its house, column and row.
    std::array<int, 3> BlueId{};
    /// For a card: its manager.
    int Id = -1;
    /// It is shown as one chance in this many.
    int oneIn = 1;
};

/// The odds as the shop shows them: an equal share for each reward of a kind, whatever the pools' weights.
namespace ChestOdds {

std::vector<ProbabilityModel> Of(ChestType type);
/// "100%", "50.0%", "33.33%". A tie rounds to the even digit.
std::string ShareText(int oneIn);

}  // namespace ChestOdds
