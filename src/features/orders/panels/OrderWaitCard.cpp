/*
 * Shows the remaining wait with its price and ends it through onSkipped, after a payment in gems
 * or by way of an advert. ShowWait is called repeatedly as the time runs down, so the price falls
 * with it.
 */
#include "features/orders/panels/OrderWaitCard.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "services/ads/RewardedAdvert.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/model/ShopModel.h"
#include "shop/panels/GemPrice.h"

QUELLAN_COMPONENT(OrderWaitCard);

namespace {

int GemsToSkip(int seconds) {
    constexpr int kSecondsPerGem = 10;
    constexpr int kMaxGems = 10;
    // 95 seconds cost 9 gems, and 100 or more cost 10.
    return std::min(seconds / kSecondsPerGem, kMaxGems);
}

}  // namespace

void OrderWaitCard::OnBound() {
    DemPassBtn->onClick.Add(Bind(this, &OrderWaitCard::SkipWithGems));
    AdPassBtn->OnClickCB = Bind(this, &OrderWaitCard::SkipWithAdvert);
    AdPassBtn->SetTitle(Localize("OrderPanel_Skip"));
}

void OrderWaitCard::ShowWait(int seconds) {
    SetShown(OwnerRef(), seconds > 0);
    if (seconds <= 0) return;
    // Kept for SkipWithGems, so that the charge equals the price on show.
    costGem_ = GemsToSkip(seconds);
    WaitTime->SetText(TimeUtils::GetTimeStrExact(seconds));
    GemPrice::Show(*CostText, costGem_);
    SetShown(AdPassBtn, keepsAdvertWithNoAds || !DataStatic::shop->HasNoad());
}

void OrderWaitCard::SkipWithGems() {
    // The scope lasts to the end of the method and so covers both the payment and onSkipped.
    const Ledger::SourceScope source(Ledger::Source::Order);
    if (!GemPrice::PayOrVisitShop(costGem_)) return;
    Mgr::analyMgr->Event(gemEvent);
    onSkipped();
}

void OrderWaitCard::SkipWithAdvert() { RewardedAdvert::ReportAndWatch(advertPlacement, onSkipped); }
