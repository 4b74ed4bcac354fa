#pragma once

#include <deque>
#include <string_view>

#include "data/Const.h"
#include "engine/core/Callback.h"
#include "save/ShopInfo.h"
#include "shop/model/ShopItemInfo.h"

namespace platform {
struct Product;
}

/// The offer that is reduced today. Each name is the shop id of the plain offer.
QUELLAN_ENUM(DiscountGiftbagId, NewcomerGiftPackage, VIPClub, DailyChestsPackage, EpicChestsPackage, SuperChestsPackage,
             Count);

/// How often one product was bought.
struct ProductInfo {
    int Times = 0;  ///< Since the offer last reopened.
    std::string LastBuyTime;
};

/// Where the player stands with the free chests, or with the free gems.
struct FreeOfferState {
    int takenToday = 0;
    int dailyLimit = 0;
    double coolDown = 0;  ///< Seconds left.

    bool IsUsedUp() const { return takenToday >= dailyLimit; }
    bool IsAvailable() const { return !IsUsedUp() && coolDown <= 0; }
};

/// The shop's offers and all that the player has bought or taken there. It writes through to its record, and saves
/// every change unless it says otherwise.
class ShopModel final : public Object {
public:
    using Items = std::vector<std::pair<ShopItemType, ShopItemList>>;

    /// Moves the day's discount on and asks the store for its products.
    static std::shared_ptr<ShopModel> GetShop(std::shared_ptr<ShopInfo> info);
    explicit ShopModel(std::shared_ptr<ShopInfo> info);

    void Save() const;

    // ---- Offers

    /// In the order of the table.
    const Items& GetItems() const { return shopItems_; }
    /// Empty when the table has none.
    const ShopItemList& GetItems(ShopItemType type) const;
    /// Null when the type has no offer or is withdrawn.
    ShopItemPtr GetFirstOnSale(ShopItemType type) const;
    /// These two give the first match. A miss logs an error and gives null.
    ShopItemPtr GetShopGiftItemInfoByShopId(std::string_view shopId) const;
    ShopItemPtr GetShopItemInfoByProductId(std::string_view productId) const;
    bool GetShopGiftItemCanBuyById(std::string_view shopId);
    /// Asking reopens an offer whose time has come, without saving.
    bool IsSoldOut(const ShopItemInfo& offer);

    // ---- Purchases for real money

    /// `cb` grants, and is called only on success. The screen may be gone by then, so it should own what it needs.
    void BuyProduct(const ShopItemPtr& itemInfo, Callback<bool> cb);
    void UpdateBuyProductInfo(const std::string& productId);
    void UpdateProductInfo(std::string_view shopId, const platform::Product& product);
    /// Null for a product that was never bought.
    const ProductInfo* GetBuyProductTimeById(std::string_view productId) const;
    bool Consumed() const;
    /// Lets the activity's gift be bought again.
    void ResetAcvitiyGift();
    const std::string& GetShopId2ProductIdStr() const { return info_->ShopId2ProductId; }
    /// Does not save.
    void SetShopId2ProductIdStr(std::string json) { info_->ShopId2ProductId = std::move(json); }

    // ---- What the player owns

    bool HasNoad() const { return info_->hasNoAds; }
    void SetNoad(bool owned);
    bool HasOfflineManager() const { return info_->hasOfflineManager; }
    void SetOfflineManager(bool owned);
    /// The hours away that still earn.
    float GetOfflineDuration() const;
    float GetOfflineBonus() const { return info_->OfflineBonus; }
    /// Ignores a factor below 1.
    void SetOfflineBonus(float factor);
    int GetCoupons() const { return info_->Coupons; }
    /// Ignores a negative count.
    void SetCoupons(int coupons);

    // ---- Chests and gems for an advert. The limits come from remote configuration and are not saved.

    FreeOfferState GetFreeChestState();
    /// Starts again from 0 when it is first read on a new day.
    int GetWatchADFreeChestToday();
    void AddWatchADFreeChestToday();
    DateTime GetLastWatchADFreeChestTime() const;
    void RecordLastWatchADFreeChestTime();
    bool CanRefreshADFreeChestNum() const;
    int GetFreeBox() const { return freeBox_; }
    void SetFreeBox(int perDay) { freeBox_ = perDay; }
    int GetFreeBoxCD() const { return HasNoad() ? kNoAdsCoolDown : freeBoxCD_; }
    void SetFreeBoxCD(int seconds) { freeBoxCD_ = seconds; }

    FreeOfferState GetFreeGemState();
    int GetWatchADFreeGemToday();
    void AddWatchADFreeGemToday();
    DateTime GetLastWatchADFreeGemTime() const;
    void RecordLastWatchADFreeGemTime();
    bool CanRefreshADFreeGemNum() const;
    int GetFreeGem() const { return freeGem_; }
    void SetFreeGem(int perDay) { freeGem_ = perDay; }
    int GetFreeGemCD() const { return HasNoad() ? kNoAdsCoolDown : freeGemCD_; }
    void SetFreeGemCD(int seconds) { freeGemCD_ = seconds; }

    // ---- The bubble that offers coupons on advert buttons. Not saved.

    bool IsFirstClickCouponBubble() const { return isFirstClickCouponBubble_; }
    void RecordLastClickCouponBubbleTime();
    DateTime GetLastClickCouponBubbleTime() const { return lastClickCouponBubbleTime_; }
    int GetCouponBubbleCD() const { return couponBubbleCD_; }
    void SetCouponBubbleCD(int seconds) { couponBubbleCD_ = seconds; }

    // ---- The day's discount

    /// A DiscountGiftbagId.
    int GetLastDisGiftIndex();
    DiscountGiftbagId DiscountOfTheDay() { return static_cast<DiscountGiftbagId>(GetLastDisGiftIndex()); }
    /// Moves on to the next offer, unless that has already happened today.
    void UpdateDiscountGiftBag();
    /// These two do not save.
    void SetLastDisTime(std::string time) { info_->LastDisTime = std::move(time); }
    void SetLastDisShopID(int index) { info_->LastDisGiftIndex = index; }

private:
    /// With the pass there is no advert to sit through, so the wait is longer.
    static constexpr int kNoAdsCoolDown = 540;

    void ReadHistory();
    void WriteHistory();
    void RequestProducts();
    ShopItemPtr FindOffer(const std::string& (ShopItemInfo::*key)() const, std::string_view value) const;
    ProductInfo* FindPurchase(std::string_view productId);
    ProductInfo& PurchaseOf(const std::string& productId);
    int CountOfToday(int& count, bool isNewDay);

    std::shared_ptr<ShopInfo> info_;
    Items shopItems_;
    std::deque<std::pair<std::string, ProductInfo>> buyProduct_;  ///< By product id, first purchase first.
    int freeBox_ = Const::DEFAULT_FREE_NUM_BOX;
    int freeGem_ = Const::DEFAULT_FREE_NUM_GEM;
    int freeBoxCD_ = Const::FREE_CD_BOX;
    int freeGemCD_ = Const::FREE_CD_GEM;
    int couponBubbleCD_ = Const::COUPON_BUBBLE_CD;
    bool isFirstClickCouponBubble_ = true;
    DateTime lastClickCouponBubbleTime_;
    bool resetActGift_ = false;  ///< The reset waits for the gift's product id.
};
