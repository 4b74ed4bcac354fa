/*
 * Holds the shop's offers together with the player's saved shop state: purchases, passes, coupons,
 * free offers and the daily discount. Offers come from the tables, and the store's answer later
 * gives them product ids and real prices. Purchase history lives in buyProduct_ and is mirrored as
 * text in info_, which is what Save writes, so a change to the history has to pass through
 * WriteHistory before it can be saved. Daily counters have no timer: they are reset when they are
 * next read on a later day.
 */
#include "shop/model/ShopModel.h"

#include <charconv>

#include "data/DicStatic.h"
#include "data/TableText.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/services/Mgr.h"
#include "framework/utils/AppUtils.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/TimeUtils.h"
#include "platform/Store.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "save/GameSaveManager.h"
#include "shop/model/PayOrder.h"
#include "shop/model/ProductTable.h"

namespace {

/// A date that the record lacks lies long ago.
DateTime StoredDate(std::string_view text) { return DateTime::Parse(text).value_or(DateTime()); }

// Compares calendar days, not 24 hours. A stored date ahead of the clock does not count as an
// earlier day.
bool IsBeforeToday(DateTime time) { return time.Date() < Clock::Now().Date(); }

// The wait applies only between two takes of the same day. With a limit of 5, 2 taken, a cooldown
// of 300 and the last take 100 seconds ago, 200 remain. The first take of a day and a used-up
// limit both report 0.
FreeOfferState StateOf(int takenToday, int dailyLimit, DateTime last, int coolDown) {
    const double since = TimeUtils::GetTimeSub(Clock::Now(), last);
    const bool waits = takenToday > 0 && takenToday < dailyLimit && since < 2 * DateTime::kSecondsPerDay;
    return {takenToday, dailyLimit, waits ? std::max(0.0, coolDown - since) : 0};
}

}  // namespace

// The steps that may save or call the store run here, after the constructor has finished reading
// the save.
std::shared_ptr<ShopModel> ShopModel::GetShop(std::shared_ptr<ShopInfo> info) {
    auto shop = std::make_shared<ShopModel>(std::move(info));
    Log::Info("[ShopModel Init Success]");
    shop->UpdateDiscountGiftBag();
    shop->RequestProducts();
    return shop;
}

ShopModel::ShopModel(std::shared_ptr<ShopInfo> info)
    : info_(std::move(info)), shopItems_(DicStatic::GetShopItemInfos()), lastClickCouponBubbleTime_(Clock::Now()) {
    // Has to be filled before RequestProducts, which builds its product table from this text.
    if (info_->ShopId2ProductId.empty()) info_->ShopId2ProductId = Const::SHOP_IAP_PRODUCTIDS;
    ReadHistory();
}

void ShopModel::Save() const { Mgr::saveMgr->Save(info_); }

const ShopItemList& ShopModel::GetItems(ShopItemType type) const {
    // Lets the method return a reference even for a type that has no offers.
    static const ShopItemList none;
    const auto group = std::ranges::find(shopItems_, type, &Items::value_type::first);
    return group == shopItems_.end() ? none : group->second;
}

ShopItemPtr ShopModel::GetFirstOnSale(ShopItemType type) const {
    const ShopItemList& offers = GetItems(type);
    // One withdrawn offer is enough to give null, even when it is not the first.
    return offers.empty() || std::ranges::any_of(offers, &ShopItemInfo::IsWithdrawn) ? nullptr : offers.front();
}

// The accessor passed as `key` lets shop ids and product ids share one search. Where several
// offers share an id, the first in table order wins.
ShopItemPtr ShopModel::FindOffer(const std::string& (ShopItemInfo::*key)() const, std::string_view value) const {
    for (const auto& [type, offers] : shopItems_) {
        const auto offer = std::ranges::find(offers, value, key);
        if (offer != offers.end()) return *offer;
    }
    return nullptr;
}

ShopItemPtr ShopModel::GetShopGiftItemInfoByShopId(std::string_view shopId) const {
    ShopItemPtr offer = FindOffer(&ShopItemInfo::ShopId, shopId);
    if (!offer) Log::Error(Format("ShopItemInfo: {0} Not Find!", shopId));
    return offer;
}

ShopItemPtr ShopModel::GetShopItemInfoByProductId(std::string_view productId) const {
    ShopItemPtr offer = FindOffer(&ShopItemInfo::ProductId, productId);
    if (!offer) Log::Error(Format("[ShopItemInfo] {0} Not Find!", productId));
    return offer;
}

// Refuses an unknown offer, a negative price, a sold-out offer, and the newcomer's gift once its
// time is over. It is not const because IsSoldOut may reset the purchase count.
bool ShopModel::GetShopGiftItemCanBuyById(std::string_view shopId) {
    const ShopItemPtr offer = GetShopGiftItemInfoByShopId(shopId);
    if (!offer || offer->Price() < 0 || IsSoldOut(*offer)) return false;
    return offer->Type() != ShopItemType::NewGiftBag || ShopItemInfo::NewcomerSecondsLeft() >= 0;
}

// Also does the reopening: an offer with a limit of 1, bought yesterday and refreshed daily, gets
// its count set back to 0 here and is reported as available. That reset reaches info_ but is
// written out only with the next Save.
bool ShopModel::IsSoldOut(const ShopItemInfo& offer) {
    ProductInfo* bought = FindPurchase(offer.ProductId());
    if (offer.BuyTime() == ShopItemInfo::kUnlimited || !bought || bought->Times < offer.BuyTime()) return false;
    if (!offer.HasReopenedSince(StoredDate(bought->LastBuyTime))) return true;
    bought->Times = 0;
    WriteHistory();
    return false;
}

// Reads entries of the form id_times_date, separated by semicolons. An entry without a count is
// skipped, and one without a date gets an empty date, which StoredDate places long ago. If an id
// occurs twice, the later entry overwrites the date.
void ShopModel::ReadHistory() {
    for (const std::string_view entry : TableText::Entries(info_->BuyProduct, ';')) {
        const auto parts = TableText::Entries(entry, '_');
        if (parts.size() < 2) continue;
        ProductInfo& bought = PurchaseOf(std::string(parts[0]));
        // A count that is not a number leaves Times as it was, which is 0 for a new entry.
        std::from_chars(parts[1].begin(), parts[1].end(), bought.Times);
        bought.LastBuyTime = parts.size() > 2 ? parts[2] : "";
    }
}

// Rebuilds the whole text from buyProduct_, in the form that ReadHistory splits. Callers run it
// after changing a record, or the change would be missing from the save.
void ShopModel::WriteHistory() {
    info_->BuyProduct.clear();
    for (const auto& [id, bought] : buyProduct_) {
        info_->BuyProduct += Format("{0}_{1}_{2};", id, bought.Times, bought.LastBuyTime);
    }
}

const ProductInfo* ShopModel::GetBuyProductTimeById(std::string_view productId) const {
    const auto entry = std::ranges::find_if(buyProduct_, [&](const auto& e) { return e.first == productId; });
    return entry == buyProduct_.end() ? nullptr : &entry->second;
}

// The cast is sound because this object is not const here, so neither is the record that the const
// search found.
ProductInfo* ShopModel::FindPurchase(std::string_view productId) {
    return const_cast<ProductInfo*>(GetBuyProductTimeById(productId));
}

// Unlike FindPurchase, adds a record with no purchases when there is none, so the caller can write
// to it directly.
ProductInfo& ShopModel::PurchaseOf(const std::string& productId) {
    ProductInfo* bought = FindPurchase(productId);
    return bought ? *bought : buyProduct_.emplace_back(productId, ProductInfo{}).second;
}

// Counts only records above zero, so a purchase whose count was reset no longer shows here.
bool ShopModel::Consumed() const {
    return std::ranges::any_of(buyProduct_, [](const auto& entry) { return entry.second.Times > 0; });
}

// `cb` grants the goods and is called only on success; a failed or cancelled order does not reach
// it. The offer is captured by shared pointer, so it outlives the wait for the store.
void ShopModel::BuyProduct(const ShopItemPtr& itemInfo, Callback<bool> cb) {
    auto order = std::make_shared<DiamondOrder>(itemInfo->ProductId());
    // A cloud load may replace this model while the store is asking; the purchase belongs to the one in use.
    order->OnBuySuccessCB = Unowned([itemInfo, cb = std::move(cb)] {
        // The purchase is recorded and saved before the goods are granted.
        DataStatic::shop->UpdateBuyProductInfo(itemInfo->ProductId());
        {
            // The inner block ends the Store source right after the grant, so what follows is not
            // booked under it.
            const Ledger::SourceScope source(Ledger::Source::Store);
            cb(true);
        }
        DataStatic::player->SetActivityRechargeValue(*itemInfo);
        DataStatic::player->Save();
    });
    PayOrder::Submit(std::move(order));
}

// The history text has to be rewritten before Save, which writes info_ and not buyProduct_.
void ShopModel::UpdateBuyProductInfo(const std::string& productId) {
    ProductInfo& bought = PurchaseOf(productId);
    bought.Times = NumberUtils::SaturatedAdd(bought.Times, 1);
    bought.LastBuyTime = TimeUtils::GetDateTimeStr();
    WriteHistory();
    DataStatic::playerRecord->AddIapTimes(productId);
    Save();
}

void ShopModel::RequestProducts() {
    platform::Store* store = platform::Find<platform::Store>();
    // Without a store the offers keep their table prices and have no product id.
    if (!store) return;
    const ProductTable table(info_->ShopId2ProductId);
    std::vector<platform::ProductQuery> queries;
    for (const auto& [type, offers] : shopItems_) {
        for (const ShopItemPtr& offer : offers) {
            // Only offers for real money are known to the store.
            if (offer->CostType() != ShopItemCostType::Iap) continue;
            queries.push_back({offer->ShopId(), table.ProductIdOf(offer->ShopId()), offer->Price()});
        }
    }
    const Callback<const std::vector<platform::Product>&> take =
        Closure(this, [this](const std::vector<platform::Product>& products) {
            for (const platform::Product& product : products) UpdateProductInfo(product.shopId, product);
        });
    store->RequestProducts(queries, take);
}

// Walks on after a match, because several offers can share one shop id and each needs the product.
void ShopModel::UpdateProductInfo(std::string_view shopId, const platform::Product& product) {
    for (const auto& [type, offers] : shopItems_) {
        for (const ShopItemPtr& offer : offers) {
            if (offer->ShopId() != shopId) continue;
            offer->SetProductId(product.id);
            offer->SetPrice(product.price, AppUtils::GetCurrentSymbol(product.currencyCode));
            if (shopId == Const::Gem2ShopId) {
                // Derives the cash value of one gem from this pack: a price of 5 for 500 gems
                // gives 0.01.
                AppUtils::UpdateGemToCash(product.price / offer->Props().at(0)->GetPropNumToInt());
            }
        }
    }
    if (resetActGift_) ResetAcvitiyGift();
}

// While the gift has no purchase record, the flag stays set and UpdateProductInfo tries again with
// each product that arrives. The lookup uses the product id, which is empty until the store has
// answered.
void ShopModel::ResetAcvitiyGift() {
    const ShopItemPtr gift = GetShopGiftItemInfoByShopId(Const::ActivityGift);
    if (!gift) return;
    ProductInfo* bought = FindPurchase(gift->ProductId());
    resetActGift_ = !bought;
    if (!bought) return;
    bought->Times = 0;
    WriteHistory();
    Save();
}

// The new state is stored and saved before the event, so listeners already read the new value.
void ShopModel::SetNoad(bool owned) {
    info_->hasNoAds = owned;
    Save();
    EvtDispatcher::Trigger(Events::OnHasNoADChange, {owned});
}

void ShopModel::SetOfflineManager(bool owned) {
    info_->hasOfflineManager = owned;
    Save();
    EvtDispatcher::Trigger(Events::OnHasOfflineManagerChange);
}

float ShopModel::GetOfflineDuration() const {
    return HasOfflineManager() ? Const::HAS_OFFLINE_MANAGER_REWARD_HOURS : Const::DONT_HAS_OFFLINE_MANAGER_REWARD_HOURS;
}

void ShopModel::SetOfflineBonus(float factor) {
    // A factor below 1 would reduce the offline reward, so it is ignored.
    if (factor < 1) return;
    info_->OfflineBonus = factor;
    Save();
}

// Takes the new total, not a difference; a negative total is ignored. Going from 10 to 7 records 3
// as used and notes -3 in the ledger. Both need the old total, so the assignment comes after them.
void ShopModel::SetCoupons(int coupons) {
    if (coupons < 0) return;
    if (coupons < info_->Coupons) DataStatic::playerRecord->AddUsedRecources("Coupons", info_->Coupons - coupons);
    Ledger::Note(CurrencyType::Coupons, BigInt(coupons) - info_->Coupons);
    info_->Coupons = coupons;
    Save();
}

// `count` refers to a field of info_, so clearing it changes the save. Saving only when there was
// something to clear keeps repeated reads on a new day from writing each time.
int ShopModel::CountOfToday(int& count, bool isNewDay) {
    if (isNewDay && count != 0) {
        count = 0;
        Save();
    }
    return count;
}

FreeOfferState ShopModel::GetFreeChestState() {
    return StateOf(GetWatchADFreeChestToday(), freeBox_, GetLastWatchADFreeChestTime(), GetFreeBoxCD());
}

int ShopModel::GetWatchADFreeChestToday() {
    return CountOfToday(info_->watchADFreeChestToday, CanRefreshADFreeChestNum());
}

// Goes together with RecordLastWatchADFreeChestTime: until today's date is stored, the next read
// takes the count for an older day's and clears it.
void ShopModel::AddWatchADFreeChestToday() {
    info_->watchADFreeChestToday = NumberUtils::SaturatedAdd(info_->watchADFreeChestToday, 1);
    Save();
}

DateTime ShopModel::GetLastWatchADFreeChestTime() const { return StoredDate(info_->lastWatchADFreeChestTime); }

// The old count has to be read before this on a new day. Once the date is today's, yesterday's
// count would no longer be cleared.
void ShopModel::RecordLastWatchADFreeChestTime() {
    info_->lastWatchADFreeChestTime = TimeUtils::GetDateTimeStr();
    Save();
}

bool ShopModel::CanRefreshADFreeChestNum() const { return IsBeforeToday(GetLastWatchADFreeChestTime()); }

FreeOfferState ShopModel::GetFreeGemState() {
    return StateOf(GetWatchADFreeGemToday(), freeGem_, GetLastWatchADFreeGemTime(), GetFreeGemCD());
}

int ShopModel::GetWatchADFreeGemToday() { return CountOfToday(info_->watchADFreeGemToday, CanRefreshADFreeGemNum()); }

// The same pairing as for the free chest: the count lasts only once the time of the take is stored
// as well.
void ShopModel::AddWatchADFreeGemToday() {
    info_->watchADFreeGemToday = NumberUtils::SaturatedAdd(info_->watchADFreeGemToday, 1);
    Save();
}

DateTime ShopModel::GetLastWatchADFreeGemTime() const { return StoredDate(info_->lastWatchADFreeGemTime); }

void ShopModel::RecordLastWatchADFreeGemTime() {
    info_->lastWatchADFreeGemTime = TimeUtils::GetDateTimeStr();
    Save();
}

bool ShopModel::CanRefreshADFreeGemNum() const { return IsBeforeToday(GetLastWatchADFreeGemTime()); }

// Kept in memory only, so both values start afresh with each new model.
void ShopModel::RecordLastClickCouponBubbleTime() {
    lastClickCouponBubbleTime_ = Clock::Now();
    isFirstClickCouponBubble_ = false;
}

int ShopModel::GetLastDisGiftIndex() {
    // An index of -1 means that no gift has been chosen yet.
    if (info_->LastDisGiftIndex == -1) UpdateDiscountGiftBag();
    return info_->LastDisGiftIndex;
}

// Moves the daily discount on by one step per calendar day on which it runs; days without a call
// are not made up for. An index outside the enum starts again at 0, and the last gift is followed
// by the first.
void ShopModel::UpdateDiscountGiftBag() {
    using enum DiscountGiftbagId;
    if (!IsBeforeToday(StoredDate(info_->LastDisTime))) return;
    const int last = info_->LastDisGiftIndex;
    auto next = static_cast<DiscountGiftbagId>(
        last >= 0 && last < static_cast<int>(Count) ? (last + 1) % static_cast<int>(Count) : 0);
    // The order of these two checks matters: an unavailable newcomer's gift gives way to the VIP
    // club, which in turn gives way to the daily chests if the player already has the no-ads pass.
    if (next == NewcomerGiftPackage && !GetShopGiftItemCanBuyById(Const::NewcomerGiftShopId)) next = VIPClub;
    if (next == VIPClub && HasNoad()) next = DailyChestsPackage;
    info_->LastDisGiftIndex = static_cast<int>(next);
    info_->LastDisTime = TimeUtils::GetDateTimeStr();
    Save();
}
