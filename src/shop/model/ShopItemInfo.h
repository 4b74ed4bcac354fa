#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "framework/utils/ThemeType.h"
#include "player/PropTypes.h"

struct ShopItemData;

QUELLAN_ENUM(ShopItemType, Default, Money, Star, Gem, GiftBag, Chest, VipNoAD, Coupon, OfflineManager,
             ConstructionPoints, NewGiftBag, ChristmasManager, ChristmasGiftBag, VillageCoin, DiscountGiftBag,
             DiscountVip, DiscountNewcomer, PiggyBankOpen, PiggyBankUpgrade, PiggyBankSecondUpgrade);
/// `Iap` is real money.
QUELLAN_ENUM(ShopItemCostType, Money = 1, Star, Gem, Ad, Iap, VillageCoin);

/// One offer of the shop: its row, and what the store has said about its product.
class ShopItemInfo {
public:
    /// A `BuyTime` that never sells out.
    static constexpr int kUnlimited = -1;
    /// A `RefreshTime` after which a sold-out offer is gone for good.
    static constexpr int kNever = -1;

    explicit ShopItemInfo(std::shared_ptr<ShopItemData> data);

    int GetId() const;
    /// Not unique: a chest is sold for gems and for village coins under one shop id.
    const std::string& ShopId() const;
    ShopItemType Type() const;
    ShopItemCostType CostType() const;
    int Weight() const;
    const std::string& IconUrl() const;
    /// The same objects on every purchase.
    const PropList& Props() const { return props_; }
    std::string GetLocalizationName() const;
    std::string GetDesc() const;

    double Price() const { return price_; }
    /// A price of exactly -1 takes an offer, and with it its whole type, out of the shop.
    bool IsWithdrawn() const { return price_ == -1; }
    std::string PriceString() const;
    /// The fraction taken off.
    float Discount() const;
    /// The price before the discount.
    std::string GetCurPriceStr() const;
    void SetPrice(double price, std::string symbol);

    /// Empty until the store has answered.
    const std::string& ProductId() const { return productId_; }
    void SetProductId(std::string id) { productId_ = std::move(id); }

    /// How often it can be bought before it is sold out.
    int BuyTime() const;
    /// When it reopens after selling out: below 1 never, below 30 the next day, else the next month.
    int RefreshTime() const;
    /// Whether a purchase made then no longer counts towards the limit.
    bool HasReopenedSince(DateTime purchase) const;
    /// Until a purchase made now would stop counting; for the newcomer's gift, until it leaves the shop.
    double GetRefreshTime() const;

    /// Whether the shop was opened for this offer.
    bool ShowShine() const { return showShine_; }
    void SetShowShine(bool shine) { showShine_ = shine; }

    /// The small icon of what offers of that type give; "-1" when there is none. Money follows the chapter's theme.
    static std::string GetIconUrl(ShopItemType type, ThemeImgType moneyPicture = ThemeImgType::Money);
    /// Negative once the newcomer's gift has left the shop.
    static double NewcomerSecondsLeft();

private:
    std::shared_ptr<const ShopItemData> data_;
    double price_;
    PropList props_;
    std::string symbol_;
    std::string productId_;
    bool showShine_ = false;
};

using ShopItemPtr = std::shared_ptr<ShopItemInfo>;
using ShopItemList = std::vector<ShopItemPtr>;
