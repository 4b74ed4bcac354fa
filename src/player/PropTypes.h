/// The vocabulary of props, for headers that only pass them around.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Enum.h"

class PropModel;
using PropPtr = std::shared_ptr<PropModel>;
using PropList = std::vector<PropPtr>;

/// An item row's `Type`. It decides what the row's `Type2` means: one of the three enumerations below, a manager id
/// (ManagerSoul), a workshop item id (AdditionSkin), a house id (HouseDebris) or a piggy-bank level.
QUELLAN_ENUM(PropType, None, Currency, Consumables, Items, ManagerSoul, AdditionProp, AdditionSkin, HouseDebris,
             VilageItems, DiamondCollection);

QUELLAN_ENUM(CurrencyType, Money = 1, Star, Gem, Coupons, ConstructionPoints, Honor, VillageCoin);
QUELLAN_ENUM(ConsumablesType, FreeChest = 1, RareChest, EpicChest, NoAd, OfflineManager, OfflineBonus,
             ArchitectureChest, HouseOwnerChest, BlueprintChest);
QUELLAN_ENUM(ItemType, Exp = 1);
