#pragma once

#include "data/DataSources.h"
#include "engine/core/Enum.h"

QUELLAN_ENUM(ShopItemType, Default, Money, Star, Gem, GiftBag, Chest, VipNoAD, Coupon, OfflineManager,
             ConstructionPoints, NewGiftBag, ChristmasManager, ChristmasGiftBag, VillageCoin, DiscountGiftBag,
             DiscountVip, DiscountNewcomer, PiggyBankOpen, PiggyBankUpgrade, PiggyBankSecondUpgrade);
QUELLAN_ENUM(ShopItemCostType, Money = 1, Star, Gem, Ad, Iap, VillageCoin);

/// TODO(unbuilt): one offer of the shop. Only what the player model uses is here.
class ShopItemInfo {
public:
    explicit ShopItemInfo(std::shared_ptr<ShopItemData> data) : data_(std::move(data)) {}

    double Price() const { return data_->Cost; }
    ShopItemCostType CostType() const { return static_cast<ShopItemCostType>(data_->CostType); }

private:
    std::shared_ptr<ShopItemData> data_;
};
