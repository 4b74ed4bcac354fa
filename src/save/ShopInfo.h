#pragma once

#include <array>
#include <string_view>

#include "framework/save/BaseSaveInfo.h"

/// The save record of the shop: passes, coupons and what was bought.
struct ShopInfo : BaseSaveInfo {
    static constexpr const char* kEntry = "ShopInfo";

    bool hasNoAds = false;
    bool hasOfflineManager = false;
    int watchADFreeChestToday = 0;
    std::string lastWatchADFreeChestTime;
    int watchADFreeGemToday = 0;
    std::string lastWatchADFreeGemTime;
    std::string BuyProduct;  ///< "id_times_date" split by ";"; the date is optional.
    int Coupons = 0;
    float OfflineBonus = 1;
    std::string ShopId2ProductId;  ///< In the form of Const::SHOP_IAP_PRODUCTIDS.
    int LastDisGiftIndex = -1;     ///< The discounted gift bag last shown.
    std::string LastDisTime;

    QUELLAN_FIELDS(hasNoAds, hasOfflineManager, watchADFreeChestToday, lastWatchADFreeChestTime, watchADFreeGemToday,
                   lastWatchADFreeGemTime, BuyProduct, Coupons, OfflineBonus, ShopId2ProductId, LastDisGiftIndex,
                   LastDisTime);
    /// Copies from before the shop kept its product list lack it; the shop model fills it in.
    static constexpr std::array<std::string_view, 1> kAddedLater{"ShopId2ProductId"};

    void InitDefault() override;
    /// Coupons are only spent from what is held, and the day's counts count up from 0.
    void Validate() const override;
    bool ConstructsText(std::string_view) const override { return true; }
};
