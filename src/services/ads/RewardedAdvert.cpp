/*
 * Builds analytics event names from the placement and asks for the advert, passing on only an
 * earned reward.
 */
#include "services/ads/RewardedAdvert.h"

#include "data/Const.h"
#include "engine/core/Format.h"
#include "framework/services/Mgr.h"
#include "services/ads/GameADManager.h"
#include "services/analytics/AnalyticsManager.h"

void RewardedAdvert::ReportShown(std::string_view placement) { Mgr::analyMgr->Event(Format(Const::RV_S, placement)); }

void RewardedAdvert::Watch(std::string_view placement, Action onEarned) {
    if (!Mgr::adMgr->IsRewardADReady()) return;
    // The callback also hears of an advert that earned nothing, and drops it.
    Mgr::adMgr->ShowRewardAD(Format(Const::RV_G, placement), Unowned([onEarned = std::move(onEarned)](bool earned) {
                                 if (earned) onEarned();
                             }));
}

void RewardedAdvert::ReportAndWatch(std::string_view placement, Action onEarned) {
    // Checked here too, so an offer that cannot be taken up is not reported as shown.
    if (Mgr::adMgr->IsRewardADReady()) ReportShown(placement);
    Watch(placement, std::move(onEarned));
}
