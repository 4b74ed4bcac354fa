#pragma once

#include "shop/model/ShopItemInfo.h"

/// What the shop's own tab has on show. An offer that is not is null.
struct ShopWindow {
    /// For this day and this chapter.
    static ShopWindow Arrange();

    std::vector<ShopItemList> cardGroups;
    /// Cheapest first.
    ShopItemList giftBags;
    ShopItemPtr vip;
    ShopItemPtr offlineManager;
    ShopItemPtr newcomerGift;
};
