#pragma once

#include <memory>

#include "engine/core/BigInt.h"
#include "engine/core/Enum.h"

struct ItemData;

QUELLAN_ENUM(ItemIDType, None, Currency, Consumables, Goods, Soul, Buff, Count);

/// TODO(unbuilt): an item with an amount. Only what the player model uses is here.
class ItemModel {
public:
    std::shared_ptr<const ItemData> Data;
    ItemIDType Type = ItemIDType::None;
    BigInt BigNum;
};
