/*
 * Offers today's reduced item on a button that counts down to midnight. InitGiftBag fetches the
 * item and shows or hides the button; the other methods work from the stored item and do nothing
 * without one, so a hidden button comes back only through InitGiftBag.
 */
#include "screens/hud/GiftBagNodeCom.h"

#include "data/ImgNameConst.h"
#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "progression/model/GuideManager.h"
#include "progression/panels/ActivityManager.h"
#include "shop/model/ShopItemInfo.h"
#include "shop/panels/RecommendedPanel.h"
#include "shop/panels/VipNoAdPanel.h"

QUELLAN_COMPONENT(GiftBagNodeCom);

namespace {

constexpr int kDiscountFontSize = 40;
constexpr int kDiscountWordsFontSize = 26;

bool IsBag(ShopItemType type) {
    using enum ShopItemType;
    return type == GiftBag || type == NewGiftBag || type == DiscountGiftBag || type == DiscountNewcomer;
}

}  // namespace

void GiftBagNodeCom::OnBound() {
    GiftBagButton->onClick.Add(Bind(this, &GiftBagNodeCom::OpenOffer));
    Listen(Events::ChangeLanguage, Bind(this, &GiftBagNodeCom::ShowDiscount));
}

void GiftBagNodeCom::InitGiftBag() {
    const bool offered = DataStatic::ShowGiftBag && GuideManager::isPass(GuideId::FirstManager);
    shopItemInfo_ = offered ? ActivityManager::Inst().GetDiscountGiftBag() : nullptr;
    Owner().SetActive(shopItemInfo_ != nullptr);
    if (!shopItemInfo_) return;
    // Stored before UpdateCountdown runs, which would otherwise see a different day and call back
    // into this method.
    day_ = Clock::Now().Date();
    GiftIcon->SetSprite(IsBag(shopItemInfo_->Type()) ? ImgNameConst::GiftIconName.back()
                                                     : ImgNameConst::GiftIconName.front());
    ShowDiscount();
    UpdateCountdown();
}

void GiftBagNodeCom::UpdateCountdown() {
    if (!shopItemInfo_) return;
    const DateTime now = Clock::Now();
    // A new date fetches a new item; that call stores the new day and, if there is an item,
    // refreshes the countdown itself.
    if (now.Date() != day_) return InitGiftBag();
    // At 22:30 this shows an hour and a half.
    GiftBagButton->SetTitle(TimeUtils::GetTimeStrExact(day_.AddDays(1) - now));
}

void GiftBagNodeCom::ShowDiscount() {
    if (!shopItemInfo_) return;
    // A discount of 0.5 is passed as 50.
    HotText->SetText(
        Localize("Common_xOff", shopItemInfo_->Discount() * 100, kDiscountFontSize, kDiscountWordsFontSize));
}

void GiftBagNodeCom::OpenOffer() {
    if (!shopItemInfo_) return;
    const ShopItemType type = shopItemInfo_->Type();
    // VIP offers have a panel of their own.
    if (type == ShopItemType::VipNoAD || type == ShopItemType::DiscountVip) {
        Mgr::uiMgr->Add<VipNoAdPanel>();
    } else {
        RecommendedPanel::OpenByShopInfo(shopItemInfo_);
    }
}
