/*
 * Chooses what the shop's tab shows by going once through the model's offers and sending each type
 * to the card groups, the bundles or a slot of its own. The day's discount decides which bundles
 * and which VIP offer appear, plain or reduced.
 */
#include "shop/model/ShopWindow.h"

#include "features/construction/model/ConstructionManager.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "shop/model/ShopModel.h"

namespace {

// Chests sold for village coins are left out here, and three others wait until construction is
// unlocked.
bool IsChestOnShow(const ShopItemPtr& chest) {
    if (chest->CostType() == ShopItemCostType::VillageCoin) return false;
    const std::string& id = chest->ShopId();
    const bool needsYard = id == "ConstructionChest" || id == "HouseOwnerChest" || id == "BlueprintChest";
    return !needsYard || ConstructionManager::Inst().IsUnlocked();
}

void CopyIf(const ShopItemList& from, ShopItemList& to, auto&& wanted) {
    std::ranges::copy_if(from, std::back_inserter(to), wanted);
}

}  // namespace

ShopWindow ShopWindow::Arrange() {
    using enum ShopItemType;
    ShopModel& shop = *DataStatic::shop;
    const DiscountGiftbagId reduced = shop.DiscountOfTheDay();
    const std::string reducedId = EnumName(reduced);
    const bool isVipDay = reduced == DiscountGiftbagId::VIPClub;

    ShopWindow window;
    const auto offerNewcomer = [&](const ShopItemPtr& gift) {
        if (DataStatic::player->GetIsAtActivityChapter() || !shop.GetShopGiftItemCanBuyById(gift->ShopId())) return;
        window.newcomerGift = gift;
    };
    for (const auto& [type, offers] : shop.GetItems()) {
        const ShopItemPtr first = shop.GetFirstOnSale(type);
        // Skips the whole type, so a card group is left out as well.
        if (!first) continue;
        switch (type) {
            case Money:
            case Star:
            case Gem:
            case Coupon:
            case ConstructionPoints: window.cardGroups.push_back(offers); break;
            case Chest: CopyIf(offers, window.cardGroups.emplace_back(), IsChestOnShow); break;
            case GiftBag:
                CopyIf(offers, window.giftBags, [&](const auto& bag) { return bag->ShopId() != reducedId; });
                break;
            case DiscountGiftBag:
                // On the day of DailyChestsPackage the case above drops that bundle and this one
                // adds "DailyChestsPackageDiscount".
                CopyIf(offers, window.giftBags,
                       [&](const auto& bag) { return bag->ShopId() == reducedId + "Discount"; });
                break;
            case VipNoAD:
            case DiscountVip:
                // True for exactly one of the two types: DiscountVip on the VIP day, VipNoAD on
                // every other day.
                if (isVipDay == (type == DiscountVip)) window.vip = first;
                break;
            case OfflineManager: window.offlineManager = first; break;
            case NewGiftBag:
                if (!isVipDay) offerNewcomer(first);
                break;
            case DiscountNewcomer:
                // On this day NewGiftBag can fill the same slot, and whichever type comes later in
                // the table stays.
                if (reduced == DiscountGiftbagId::NewcomerGiftPackage) offerNewcomer(first);
                break;
            default: break;
        }
    }
    // The chest group is added before it is filtered, so it can end up empty.
    std::erase(window.cardGroups, ShopItemList{});
    // Bundles of equal weight keep the order of the table.
    std::ranges::stable_sort(window.giftBags, {}, &ShopItemInfo::Weight);
    return window;
}
