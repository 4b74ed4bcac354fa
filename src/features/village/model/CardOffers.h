/// The village shop's three offers of manager cards, which the player's record keeps until the day's reset.
#pragma once

#include "factory/model/ModelList.h"

struct ManagerSellModel;

namespace CardOffers {

/// In village coins.
inline constexpr int kCardPrice = 800;
/// In gems.
inline constexpr int kRedrawPrice = 50;

/// The stored offers, drawn first when there are none. Empty while no manager is hired who could be offered.
ModelList<ManagerSellModel> Current();
/// False too for an offer that a reset has withdrawn.
bool CanBuy(const std::shared_ptr<ManagerSellModel>& offer);
/// One card, when `CanBuy`.
void Buy(const std::shared_ptr<ManagerSellModel>& offer);

}  // namespace CardOffers
