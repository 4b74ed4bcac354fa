/*
 * Derives the button's state from the shop and the advert manager, then redraws every part from
 * it. The redraw runs at start, when an advert becomes ready, when the no-ads pass changes, and
 * whenever the owner sets the title or usability. Taps go to the owner's callback, except while an
 * advert is still loading.
 */
#include "services/ads/panels/ADBtnCom.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Sprites.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "progression/model/GuideManager.h"
#include "services/ads/GameADManager.h"
#include "shop/model/ShopModel.h"
#include "shop/panels/ShopPanel.h"

QUELLAN_COMPONENT(ADBtnCom);

void ADBtnCom::OnStart() {
    // A panel's template can be looked at without a game behind it.
    if (!DataStatic::shop) return;
    UpdateBtn();
    Btn->onClick.Add(Bind(this, &ADBtnCom::OnClick));
    couponBubble->onClick.Set(Bind(this, &ADBtnCom::OnClickCouponBubble));
    Listen(Events::OnRewardVideoReady, Bind(this, &ADBtnCom::UpdateBtn));
    Listen(Events::OnHasNoADChange, Bind(this, &ADBtnCom::UpdateBtn));
}

void ADBtnCom::SetTitle(std::string text) {
    title_ = std::move(text);
    UpdateBtn();
}

void ADBtnCom::SetUsable(bool usable) {
    isUsable_ = usable;
    UpdateBtn();
}

// The order is the priority: the pass hides any coupons, and coupons hide whether an advert is
// ready. With the pass and 3 coupons the state is Noad. Needs DataStatic::shop, but copes without
// an advert manager by staying at Loading.
void ADBtnCom::UpdateBtnState() {
    if (DataStatic::shop->HasNoad()) {
        state_ = AdBtnState::Noad;
    } else if (DataStatic::shop->GetCoupons() > 0) {
        state_ = AdBtnState::Coupon;
    } else {
        state_ = Mgr::adMgr && Mgr::adMgr->IsRewardADReady() ? AdBtnState::Complete : AdBtnState::Loading;
    }
}

void ADBtnCom::UpdateBtn() {
    using enum AdBtnState;
    UpdateBtnState();
    // Closing changes only what is drawn; state_ keeps the real state, which State(), the light
    // and OnClick go on using.
    const AdBtnState shown = isClose ? Noad : state_;
    Background->SetSprite(shown == Coupon ? CouponBgImg : NomalBgImg);
    Btn->SetTitle(shown == Loading ? Localize("Common_Waiting") : title_.value_or(Localize("Common_IWantIt")));
    SetShown(Signs, shown != Noad);
    SetShown(WaitImg, shown == Loading);
    SetShown(ReadyImg, shown == Complete);
    SetShown(CouponImg, shown == Coupon);
    SetShown(couponBubble, shown == Complete && ShowsCouponBubble());
    SetShown(LightGobj, state_ == Complete && openLight);
    // Both must agree: an arriving advert cannot enable a button its owner has switched off, and
    // the owner cannot enable one that is still loading.
    Btn->SetInteractable(isUsable_ && shown != Loading);
}

// Shown before the bubble's first use, and afterwards only once more than the cool-down has passed
// since the last tap on it.
bool ADBtnCom::ShowsCouponBubble() const {
    if (!offersCoupons || !GuideManager::isPass(GuideId::OrdersLearnt)) return false;
    const ShopModel& shop = *DataStatic::shop;
    return shop.IsFirstClickCouponBubble() ||
           TimeUtils::GetTimeSub(Clock::Now(), shop.GetLastClickCouponBubbleTime()) > shop.GetCouponBubbleCD();
}

void ADBtnCom::OnClick() {
    if (state_ != AdBtnState::Loading) OnClickCB();
}

void ADBtnCom::OnClickCouponBubble() {
    // Recorded before the redraw below, which judges the bubble by this time.
    DataStatic::shop->RecordLastClickCouponBubbleTime();
    ShopPanel::OpenUI(Const::ShopId_Coupon2, true);
    UpdateBtn();
}
