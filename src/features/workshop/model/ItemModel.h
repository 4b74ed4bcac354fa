#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BigInt.h"
#include "engine/core/Enum.h"

struct ItemData;

QUELLAN_ENUM(ItemIDType, None, Currency, Consumables, Goods, Soul, Buff, Count);

/// An amount of one item, with the items that come with it. An unknown id logs an error and throws.
class ItemModel {
public:
    ItemModel(int id, int num);
    ItemModel(int id, std::string_view numStr);

    void SetNum(int num);
    /// `Num` stays as it is when the amount is too large for it.
    void SetNum(std::string_view numStr);

    std::string GetName() const;
    std::string GetDesc() const;

    std::shared_ptr<const ItemData> Data;
    std::vector<ItemModel> ExtItems;
    ItemIDType Type = ItemIDType::None;
    BigInt BigNum;
    int Num = 0;

private:
    void InitData(int id);
};
