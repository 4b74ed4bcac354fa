/*
 * Turns rows of the shop table into offers and answers what the shop shows about them: texts,
 * prices, limits and countdowns. DicStatic groups the offers by type, and each offer keeps its row
 * and parses price and props once. The price starts from the table and is replaced through
 * SetPrice when the store's answer arrives.
 */
#include "shop/model/ShopItemInfo.h"

#include "data/Const.h"
#include "data/DicStatic.h"
#include "engine/core/Format.h"
#include "factory/model/ChapterModel.h"
#include "framework/localization/Localize.h"
#include "framework/utils/AppUtils.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"

namespace {

constexpr int kMonthly = 30;

/// The table holds floats, and 4.99f is not 4.99.
double WholeCents(float price) { return std::round(double{price} * 100) / 100; }

/// A discounted twin shares the texts of its plain offer.
std::string TextKey(std::string shopId) {
    constexpr std::string_view kTwin = "Discount";
    // Repeats until no occurrence is left, so a shop id such as DiscountGift ends up as
    // ShopPanel_Gift.
    for (size_t at; (at = shopId.find(kTwin)) != std::string::npos;) shopId.erase(at, kTwin.size());
    return "ShopPanel_" + shopId;
}

}  // namespace

// Groups follow the first appearance of their type, and offers keep the order of their rows.
// ShopModel::GetFirstOnSale depends on that order.
std::vector<std::pair<ShopItemType, ShopItemList>> DicStatic::GetShopItemInfos() {
    std::vector<std::pair<ShopItemType, ShopItemList>> groups;
    for (const auto& row : m_shopItems) {
        const auto offer = std::make_shared<ShopItemInfo>(row);
        const auto group = std::ranges::find_if(groups, [&](const auto& g) { return g.first == offer->Type(); });
        if (group == groups.end()) {
            groups.emplace_back(offer->Type(), ShopItemList{offer});
        } else {
            group->second.push_back(offer);
        }
    }
    return groups;
}

// The price and the props are read through data_, not through the moved parameter, so data_ must
// stay declared before them.
ShopItemInfo::ShopItemInfo(std::shared_ptr<ShopItemData> data)
    : data_(std::move(data)), price_(WholeCents(data_->Cost)), props_(PropModel::ParseList(data_->Props, ';')) {}

int ShopItemInfo::GetId() const { return data_->Id; }
const std::string& ShopItemInfo::ShopId() const { return data_->ShopId; }
// The table stores the enumerator's number. A new type therefore belongs at the end of the enum,
// or existing rows would change their meaning.
ShopItemType ShopItemInfo::Type() const { return static_cast<ShopItemType>(data_->Type); }
ShopItemCostType ShopItemInfo::CostType() const { return static_cast<ShopItemCostType>(data_->CostType); }
int ShopItemInfo::Weight() const { return data_->Weight; }
const std::string& ShopItemInfo::IconUrl() const { return data_->Icon; }
float ShopItemInfo::Discount() const { return data_->Discount; }
int ShopItemInfo::BuyTime() const { return data_->Num; }
int ShopItemInfo::RefreshTime() const { return data_->RefreshTime; }

std::string ShopItemInfo::GetLocalizationName() const { return Localize(TextKey(ShopId())); }
std::string ShopItemInfo::GetDesc() const { return Localize(TextKey(ShopId()) + "_Desc"); }

std::string ShopItemInfo::PriceString() const { return symbol_ + ToText(price_); }

// Divides by the fraction that is left: a price of 6 with a discount of 0.25 was 8.00 before. A
// discount of 1 or more shows the price unchanged, which avoids dividing by zero.
std::string ShopItemInfo::GetCurPriceStr() const {
    return symbol_ + FormatNumber(Discount() < 1 ? price_ / (1 - Discount()) : price_, "0.00");
}

void ShopItemInfo::SetPrice(double price, std::string symbol) {
    price_ = price;
    symbol_ = std::move(symbol);
}

bool ShopItemInfo::HasReopenedSince(DateTime purchase) const {
    const DateTime now = Clock::Now();
    // Compares calendar months, not 30 days: a purchase on 31 January reopens on 1 February. This
    // test comes first because a monthly value would pass the daily one too.
    if (RefreshTime() >= kMonthly) return purchase.Year() != now.Year() || purchase.Month() != now.Month();
    // Compares dates, so a purchase just before midnight reopens minutes later. A value below 1
    // never reopens.
    return RefreshTime() > 0 && purchase.Date() != now.Date();
}

double ShopItemInfo::GetRefreshTime() const {
    if (Type() == ShopItemType::NewGiftBag) return NewcomerSecondsLeft();
    const DateTime now = Clock::Now();
    // The first of the next month, minus now. In December, 12 / 12 adds a year and 12 % 12 + 1
    // gives January; in May the year stays and the month becomes 6.
    if (RefreshTime() >= kMonthly) return DateTime(now.Year() + now.Month() / 12, now.Month() % 12 + 1, 1) - now;
    // The time left until midnight, or 0 for an offer that does not reopen.
    return RefreshTime() > 0 ? now.Date().AddDays(1) - now : 0;
}

// The countdown runs from the install date, not from the moment when the gift was first shown.
double ShopItemInfo::NewcomerSecondsLeft() {
    return Const::NewGiftEndTime - TimeUtils::GetTimeSub(Clock::Now(), DataStatic::playerRecord->GetInstallGameDate());
}

std::string ShopItemInfo::GetIconUrl(ShopItemType type, ThemeImgType moneyPicture) {
    using enum ShopItemType;
    switch (type) {
        case Money:
            // Only this case uses moneyPicture; the other types have fixed icons.
            return AppUtils::GetThemeSprite(moneyPicture,
                                            DataStatic::player->GetCurrentNormalChapter()->GetThemeType());
        case Star: return "Common/ic_star_blackborder";
        case Gem: return "Common/ic_dem_blackborder";
        case GiftBag:
        case VipNoAD: return "Common/Money_Normal";
        case Chest: return "Common/chest_01";
        case Coupon: return "Common/ic_coupon";
        case ConstructionPoints: return "Common/ic_build_blackborder";
        case ChristmasGiftBag: return "Common/Money_Pink";
        case VillageCoin: return "Common/ic_village_coin";
        default: return "-1";
    }
}
