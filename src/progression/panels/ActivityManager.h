#pragma once

#include <memory>
#include <vector>

#include "engine/core/Enum.h"

class ShopItemInfo;
enum class ShopItemType;

QUELLAN_ENUM(ActivityType, SevenDayLogin, Vip, GiftBag, Recharge);

/// The pop-ups that greet the player once a launch, one after another, and the offers behind them.
class ActivityManager {
public:
    static ActivityManager& Inst();

    /// Starts them, the first time that a player who is past the tutorial has the HUD to themselves.
    void InspectActivity();
    /// The one that was open has closed.
    void NextActivityUI() { ShowActivityUI(showIndex_ + 1); }
    void ShowActivityUI(int index);
    void OpenActivityUI(ActivityType type);

    // Each gives null when there is nothing to offer.
    std::shared_ptr<ShopItemInfo> GetVipInfo() const;
    /// The first of that type.
    std::shared_ptr<ShopItemInfo> GetShopItemInfo(ShopItemType type) const;
    /// Today's discounted gift bag.
    std::shared_ptr<ShopItemInfo> GetDiscountGiftBag() const;
    /// The no-adverts pass, or else the gift bag with the least discount that can still be bought.
    std::shared_ptr<ShopItemInfo> GetGiftBagInfo() const;

private:
    std::vector<ActivityType> activities_;
    int showIndex_ = 0;
};
