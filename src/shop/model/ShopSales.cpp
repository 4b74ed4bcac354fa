/*
 * Takes payment for an offer in gems, village coins, real money or an advert, and then hands over
 * what it holds. BuyCard branches on the cost type and ends in GrantCard, directly for the two
 * in-game currencies and from a callback for a purchase or an advert. BuyBundle is the shorter
 * path, without scaling or doubling. The callbacks keep the offer themselves and reach the player
 * and the shop through DataStatic, so a sale can finish after its screen has gone.
 */
#include "shop/model/ShopSales.h"

#include "engine/core/Format.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/services/Mgr.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"
#include "services/ads/RewardedAdvert.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/model/ShopModel.h"

namespace {

/// A money prop of this amount is one case from every machine.
constexpr int kMoneyUnitsPerCase = 10;
constexpr int kMinutesPerHour = 60;

// Drops any fraction, so 4.99 counts as 4.
int WholePrice(const ShopItemInfo& offer) { return static_cast<int>(offer.Price()); }

std::string CardName(const ShopItemInfo& offer) { return ToText(offer.Type()) + offer.ShopId(); }

/// How often a pack of gems was bought for real money; -1 for any offer that is never doubled.
int DoubledPackPurchases(const ShopItemInfo& offer) {
    // Both users compare with an exact number: IsFirstPurchase looks for 0 before the sale,
    // GrantCard for 1 after it. The -1 matches neither.
    if (offer.Type() != ShopItemType::Gem || offer.CostType() != ShopItemCostType::Iap) return -1;
    if (DataStatic::playerRecord->GetFirstRecharge()) return -1;
    const ProductInfo* bought = DataStatic::shop->GetBuyProductTimeById(offer.ProductId());
    return bought ? bought->Times : 0;
}

void GrantCard(const ShopItemInfo& offer, bool isIap) {
    // Opened here as well as in BuyCard, because after a purchase or an advert this runs from a
    // callback, when the scope there may have ended.
    const Ledger::SourceScope source(Ledger::Source::Store);
    // The purchase has been booked already.
    const bool isDouble = DoubledPackPurchases(offer) == 1;
    for (const PropPtr& prop : offer.Props()) {
        const int id = prop->GetPropId();
        // For these two the listed number is only a factor, so a new prop carries the worked-out
        // amount and the offer's own prop stays as it is.
        if (id == Const::Money || id == Const::VillageCoin) {
            DataStatic::player->AddProp(PropModel::New(id, ShopSales::AmountOf(*prop)), true, false);
        } else {
            // The multiple is written to the offer's own prop, which outlives this grant. Setting
            // it to 1 matters too: without that, the pack would stay doubled on its second
            // purchase.
            prop->SetMultiple(isDouble ? 2 : 1);
            DataStatic::player->AddProp(prop, true, isIap);
        }
    }
    DataStatic::player->Save();

    if (offer.GetId() == Const::ShopItemHouseBox && !GuideManager::isPass(GuideId::BuyOwnerChest)) {
        GuideManager::Ins().NextGuideModel(true);
    }
    // The sale belongs to the village shop if it is paid in village coins or if it sells them.
    const bool isVillage =
        offer.CostType() == ShopItemCostType::VillageCoin || offer.Type() == ShopItemType::VillageCoin;
    ShopSales::ReportPurchase(CardName(offer), isVillage ? "Vshop" : "Shop");
    EvtDispatcher::Trigger(Events::RefreshShopPanel);
}

void CountFreeOffer(bool isGems) {
    ShopModel& shop = *DataStatic::shop;
    // Read first: that starts a new day's count when midnight has passed during the advert.
    if (isGems) {
        shop.GetWatchADFreeGemToday();
        shop.AddWatchADFreeGemToday();
        shop.RecordLastWatchADFreeGemTime();
    } else {
        shop.GetWatchADFreeChestToday();
        shop.AddWatchADFreeChestToday();
        shop.RecordLastWatchADFreeChestTime();
    }
}

void BuyForAdvert(const ShopItemPtr& offer) {
    const bool isGems = offer->Type() == ShopItemType::Gem;
    // FreeStateOf answers with the chests' state for anything that is not gems, so other types
    // have to stop here.
    if (!isGems && offer->Type() != ShopItemType::Chest) return;
    if (!ShopSales::FreeStateOf(*offer).IsAvailable()) return;
    RewardedAdvert::Watch(isGems ? "FreeGem" : "FreeChest", Unowned([=] {
                              // Counted before the grant, so that the refresh event at the end of
                              // GrantCard finds the new count and time.
                              CountFreeOffer(isGems);
                              GrantCard(*offer, true);
                          }));
}

}  // namespace

void ShopSales::BuyCard(const ShopItemPtr& offer) {
    const Ledger::SourceScope source(Ledger::Source::Store);
    PlayerModel& player = *DataStatic::player;
    switch (offer->CostType()) {
        case ShopItemCostType::Gem:
            if (!CanAfford(*offer)) return;
            ReportInterest(CardName(*offer));
            player.SetGem(player.GetGem() - WholePrice(*offer), true);
            return GrantCard(*offer, false);
        case ShopItemCostType::VillageCoin:
            if (!CanAfford(*offer)) return;
            // The price goes in as a negative prop: a price of 30 adds -30. CanAfford has just
            // made sure that this cannot take the balance below zero.
            player.AddProp(PropModel::New(Const::VillageCoin, -WholePrice(*offer)), false);
            return GrantCard(*offer, false);
        case ShopItemCostType::Iap:
            ReportInterest(CardName(*offer));
            return DataStatic::shop->BuyProduct(offer, Unowned([offer] { GrantCard(*offer, true); }));
        case ShopItemCostType::Ad: return BuyForAdvert(offer);
        default: return;
    }
}

bool ShopSales::CanAfford(const ShopItemInfo& offer) {
    const PlayerModel& player = *DataStatic::player;
    const bool costsGems = offer.CostType() == ShopItemCostType::Gem;
    // Without the test for a negative price, an offer at -5 would pass any balance and the payment
    // would add 5. Every cost type but gems is measured against the village coins.
    return offer.Price() >= 0 && (costsGems ? BigInt(player.GetGem()) : player.GetVillageCoin()) >= WholePrice(offer);
}

FreeOfferState ShopSales::FreeStateOf(const ShopItemInfo& offer) {
    ShopModel& shop = *DataStatic::shop;
    return offer.Type() == ShopItemType::Gem ? shop.GetFreeGemState() : shop.GetFreeChestState();
}

bool ShopSales::IsFirstPurchase(const ShopItemInfo& offer) { return DoubledPackPurchases(offer) == 0; }

BigInt ShopSales::AmountOf(const PropModel& prop) {
    const PlayerModel& player = *DataStatic::player;
    switch (prop.GetPropId()) {
        // An income of 500 and a prop of 20 come to 500 * 20 / 10 = 1000.
        case Const::Money: return player.GetAllUnlockedMachineIncome() * prop.GetPropNum() / kMoneyUnitsPerCase;
        case Const::VillageCoin:
            // One unit is a sixtieth of the income, but at least 1. An income of 600 and a prop of
            // 30 give 10 * 30 = 300; an income below 60 still gives 30.
            return std::max(BigInt(1), player.GetAllVillageIncome() / kMinutesPerHour) * prop.GetPropNum();
        default: return prop.GetPropNum();
    }
}

void ShopSales::BuyBundle(const ShopItemPtr& offer, Action onGranted) {
    DataStatic::shop->BuyProduct(offer, Unowned([offer, onGranted = std::move(onGranted)] {
                                     // The whole list goes in without AmountOf or the
                                     // first-purchase doubling, and any report or redraw is left
                                     // to `onGranted`.
                                     DataStatic::player->AddProp(offer->Props(), true, true);
                                     onGranted();
                                 }));
}

void ShopSales::ReportInterest(std::string_view what) { Mgr::analyMgr->Event(Format(Const::IAP_S, what)); }

void ShopSales::ReportPurchase(std::string_view what, std::string_view place) {
    Mgr::analyMgr->Event(Format(Const::IAP_G, place, what));
}
