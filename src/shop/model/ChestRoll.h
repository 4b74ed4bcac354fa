#pragma once

#include "engine/core/Enum.h"
#include "player/PropTypes.h"

/// Each value is also the chest's row of Const::TBoxSoulParams.
QUELLAN_ENUM(ChestType, ShopPanel_GUIDE, ShopPanel_FREECHEST, ShopPanel_RARECHEST, ShopPanel_EPICCHEST,
             ShopPanel_ARCHITECTUREECHEST, ShopPanel_HOUSEOWNERCHEST, ShopPanel_BLUEPRINTCHEST);

/// What one chest held.
struct ChestReward {
    /// Cards or blueprint pieces, then money, then order coins.
    PropList RewardPropModels;
    ChestType CType;
};

/// Draws the contents of a chest for the player as they stand. Grants nothing.
ChestReward RollChest(ChestType type);
