/*
 * Queues the pop-ups of a launch and picks the shop offers behind them. InspectActivity() fills
 * activities_ once and opens the first entry; NextActivityUI() then moves showIndex_ on by one as
 * a pop-up closes. The offer getters ask the shop afresh at each call and keep nothing, so their
 * answers follow purchases and the discount of the day.
 */
#include "progression/panels/ActivityManager.h"

#include "engine/core/Log.h"
#include "factory/model/ModelList.h"
#include "platform/CrashReports.h"
#include "player/DataStatic.h"
#include "progression/model/GuideManager.h"
#include "progression/panels/GuidePanel.h"
#include "progression/panels/LoginActivityPanel.h"
#include "shop/model/ShopModel.h"
#include "shop/panels/RecommendedPanel.h"
#include "shop/panels/VipNoAdPanel.h"

namespace {

bool CanBuy(const ShopItemPtr& offer) { return offer && DataStatic::shop->GetShopGiftItemCanBuyById(offer->ShopId()); }

/// Null on the days when the discount is not on one of the chest bags.
ShopItemPtr DiscountedChestBag() {
    // The id is the discount's enum name with a suffix: VIPClub, for example, gives
    // VIPClubDiscount.
    const std::string shopId = EnumName(DataStatic::shop->DiscountOfTheDay()) + "Discount";
    return FirstWith(DataStatic::shop->GetItems(ShopItemType::DiscountGiftBag), &ShopItemInfo::ShopId, shopId);
}

}  // namespace

ActivityManager& ActivityManager::Inst() {
    static ActivityManager instance;
    return instance;
}

void ActivityManager::InspectActivity() {
    const bool isPastTutorial =
        GuideManager::isPass(GuideId::VipVisitor) && GuideManager::isPass(GuideId::FirstManager);
    // A filled list also marks that this launch has had its pop-ups. It stays filled after the
    // last one, so later calls stop here.
    if (!activities_.empty() || !isPastTutorial || !GuidePanel::IsHudFree()) return;
    activities_ = {ActivityType::SevenDayLogin, ActivityType::Vip, ActivityType::GiftBag};
    // Taking the entry out beforehand leaves no gap in the chain: the gift bag moves up to index
    // 1.
    if (DataStatic::shop->HasNoad()) std::erase(activities_, ActivityType::Vip);
    ShowActivityUI(0);
}

void ActivityManager::ShowActivityUI(int index) {
    // Running past the last entry is how the chain ends.
    if (index >= std::ssize(activities_)) return;
    showIndex_ = index;
    OpenActivityUI(activities_.at(index));
}

void ActivityManager::OpenActivityUI(ActivityType type) {
    try {
        if (type == ActivityType::SevenDayLogin) {
            LoginActivityPanel::OpenUI();
        } else if (type == ActivityType::Vip && GetVipInfo()) {
            Mgr::uiMgr->Add<VipNoAdPanel>()->onDestroy = [] { Inst().NextActivityUI(); };
        } else if (type == ActivityType::GiftBag && GetDiscountGiftBag()) {
            RecommendedPanel::OpenByShopInfo(GetDiscountGiftBag());
        }
    } catch (const std::exception& failure) {
        // A pop-up that fails to open is logged and reported, and the exception goes no further,
        // so the caller carries on.
        Log::Error(Log::Describe(failure));
        platform::Get<platform::CrashReports>().ReportNonFatal(Log::Describe(failure));
    }
}

ShopItemPtr ActivityManager::GetVipInfo() const { return GetShopItemInfo(ShopItemType::VipNoAD); }

ShopItemPtr ActivityManager::GetShopItemInfo(ShopItemType type) const {
    const bool isPass = type == ShopItemType::VipNoAD || type == ShopItemType::DiscountVip;
    if (isPass && DataStatic::shop->HasNoad()) return nullptr;
    const ShopItemList& offers = DataStatic::shop->GetItems(type);
    // Only the first offer counts: if its price is 0 the answer is null, even when later ones have
    // a price.
    return !offers.empty() && offers.front()->Price() > 0 ? offers.front() : nullptr;
}

ShopItemPtr ActivityManager::GetDiscountGiftBag() const {
    ShopItemPtr offer;
    switch (DataStatic::shop->DiscountOfTheDay()) {
        case DiscountGiftbagId::NewcomerGiftPackage: offer = GetShopItemInfo(ShopItemType::DiscountNewcomer); break;
        case DiscountGiftbagId::VIPClub: offer = GetShopItemInfo(ShopItemType::DiscountVip); break;
        default: offer = DiscountedChestBag();
    }
    return CanBuy(offer) ? offer : nullptr;
}

ShopItemPtr ActivityManager::GetGiftBagInfo() const {
    const DiscountGiftbagId today = DataStatic::shop->DiscountOfTheDay();
    // The bag named after today's discount is left out at its ordinary price, since the discounted
    // one is added below.
    ShopItemList offers = AllWhere(DataStatic::shop->GetItems(ShopItemType::GiftBag),
                                   [&](const ShopItemInfo& bag) { return bag.ShopId() != EnumName(today); });
    if (const ShopItemPtr discounted = DiscountedChestBag()) offers.push_back(discounted);
    // Discounts of 0.3, 0.1 and 0.2 end up as 0.1, 0.2 and 0.3; equal ones keep their order.
    std::ranges::stable_sort(offers, {}, &ShopItemInfo::Discount);
    // The pass goes in after the sort for two reasons: it must lead whatever its discount, and it
    // can be null, which the sort would dereference. CanBuy() skips that null.
    offers.insert(offers.begin(), GetShopItemInfo(today == DiscountGiftbagId::VIPClub ? ShopItemType::DiscountVip
                                                                                      : ShopItemType::VipNoAD));
    const auto best = std::ranges::find_if(offers, CanBuy);
    return best == offers.end() ? nullptr : *best;
}
