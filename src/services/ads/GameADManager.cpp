/*
 * Decides how a request for a rewarded advert is met: by a grant without one, by an offer from
 * NoadPanel first, or by a real advert through ADManager. The unit identifiers come from the
 * remote configuration. Its arrival, or the constructor if it is already there, starts
 * OnRemoteConfigFetched, which waits for DataStatic, stores the identifiers and then has the units
 * rebuilt.
 */
#include "services/ads/GameADManager.h"

#include "Settings.h"
#include "engine/core/Log.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/services/Mgr.h"
#include "framework/time/SupportBehavior.h"
#include "framework/time/TimeScaleStatic.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerRecordModel.h"
#include "player/PlayerStatic.h"
#include "services/ads/panels/NoadPanel.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/RemoteConfigManager.h"
#include "services/config/RemoteValues.h"
#include "shop/model/ShopModel.h"

namespace {

bool HasNoad() { return DataStatic::shop && DataStatic::shop->HasNoad(); }

bool CanSkipAdvert() { return HasNoad() || (DataStatic::shop && DataStatic::shop->GetCoupons() > 0); }

void GrantWithoutAdvert(const Callback<bool>& cb) {
    {
        // A coupon stands in for the advert; what the advert pays is named by its own source.
        const Ledger::SourceScope source(Ledger::Source::Advert);
        DataStatic::shop->SetCoupons(DataStatic::shop->GetCoupons() - 1);
    }
    cb(true);
    DataStatic::RefreshInsterCD();
    EvtDispatcher::Trigger(Events::OnRewardVideoReady, {true});
    // Only the daily record is kept here; the other records and the analytics events of
    // CountWatchedAdvert are left out.
    DataStatic::playerRecord->RecordWatchAD_Daily();
}

bool IsNoadOfferDue() {
    const double every = Mgr::remoteMgr->GetDoubleValue(RemoteKey::NOAD_POP_TIME);
    if (every <= 0 || !NoadPanel::CanShow) return false;
    const int watched = DataStatic::playerRecord->GetTodayWatchRewardADTime();
    // The first test keeps out 0, whose remainder is also 0. With every at 3 the offer is due at
    // 3, 6 and 9 adverts but not at 4.
    return watched >= every && std::fmod(watched, every) == 0;
}

void CountWatchedAdvert(const std::string& evtName) {
    PlayerStatic::RecordWatchRewardAD();
    Mgr::analyMgr->Event(evtName);
    DataStatic::playerRecord->RecordWatchRewardAD();
    DataStatic::playerRecord->RecordWatchAD_Daily();
    Mgr::analyMgr->Event("RV_ALL");
}

}  // namespace

GameADManager::GameADManager() : rewardVideoAd(QUELLAN_REWARDED_AD_UNIT) {
    EvtDispatcher::AddListener(Events::OnRCFetched, Bind(this, &GameADManager::OnRemoteConfigFetched));
    // A fetch that finished before this listener existed sends it no event, so it is handled here.
    if (Mgr::remoteMgr && Mgr::remoteMgr->IsFetched()) OnRemoteConfigFetched();
}

void GameADManager::Dispose() {
    ADManager::Dispose();
    EvtDispatcher::RemoveListener(Events::OnRCFetched, Bind(this, &GameADManager::OnRemoteConfigFetched));
}

bool GameADManager::IsRewardADReady() const { return CanSkipAdvert() || IsRewardADReady(rewardVideoAd); }

void GameADManager::ShowRewardAD(const std::string& evtName, Callback<bool> cb) {
    if (CanSkipAdvert()) {
        GrantWithoutAdvert(cb);
    } else if (IsNoadOfferDue()) {
        // Cleared before the panel opens, so the repeated ShowRewardAD does not offer again but
        // grants or requests an advert. The reward callback in RequestAdvert sets it back.
        NoadPanel::CanShow = false;
        NoadPanel::ShowView(Closure(this, [=, this] { ShowRewardAD(evtName, cb); }));
    } else {
        RequestAdvert(evtName, cb);
    }
}

void GameADManager::PreloadRewardVideo() {
    if (!rewardVideoAd.empty()) PreloadRewardVideo(rewardVideoAd);
}

bool GameADManager::IsInterstitialADReady() const { return HasNoad() || IsInterstitialADReady(interstitialAd); }

// IsInterstitialADReady is also true with the pass, so HasNoad needs its own test here. The
// analytics event is sent only when a shown advert closes, not when closeCB runs at once.
void GameADManager::TryShowInterstitialAD(const std::string& evtName, Action closeCB) {
    // With the no-ads pass there is no unit to ask.
    if (HasNoad() || !IsInterstitialADReady()) {
        closeCB();
        PreloadInterstitial();
        return;
    }
    ShowInterstitialAD(interstitialAd, Closure(this, [evtName, closeCB] {
                           Mgr::analyMgr->Event(evtName);
                           closeCB();
                       }));
}

void GameADManager::PreloadInterstitial() {
    if (!interstitialAd.empty()) PreloadInterstitial(interstitialAd);
}

void GameADManager::OnRemoteConfigFetched() {
    const Action retry = Bind(this, &GameADManager::OnRemoteConfigFetched);
    if (!DataStatic::IsInited) {
        // Tries again on updates until the data is there, because the steps below read the shop
        // and write to DataStatic.
        SupportBehavior::AddUpdateAction(retry);
        return;
    }
    SupportBehavior::RemoveUpdateAction(retry);

    ChooseUnits();
    ApplyRemoteValues(*Mgr::remoteMgr);
    // Must stand between ChooseUnits, which writes these identifiers, and SetRVandINT, which hands
    // them to the unit lists.
    if (HasNoad()) rewardVideoAd = interstitialAd = "";
    SetRVandINT(rewardVideoAd, interstitialAd);
    SupportBehavior::AddCallbackAfter(0, Bind(this, &GameADManager::RebuildUnits));
}

void GameADManager::ChooseUnits() {
    rewardVideoAd = Mgr::remoteMgr->GetStringValue(RemoteKey::AND_RV);
    DataStatic::InsterCD = Mgr::remoteMgr->GetDoubleValue(RemoteKey::INSTER_CD);
    if (DataStatic::InsterCD > 0) interstitialAd = Mgr::remoteMgr->GetStringValue(RemoteKey::AND_INT);
    // No interstitial identifier means no cooldown: with INSTER_CD at 30 and AND_INT empty,
    // InsterCD ends at 0.
    if (interstitialAd.empty()) DataStatic::InsterCD = 0;
}

void GameADManager::RebuildUnits() {
    // Builds the units on adHandler_, so ADManager::Init must have run by now.
    OnInited();
    Log::Info("[RemoteConfig Get Success]");
    EvtDispatcher::Trigger(Events::InitIap);
}

void GameADManager::RequestAdvert(const std::string& evtName, const Callback<bool>& cb) {
    isShowRewardAD_ = true;
    Mgr::analyMgr->Event("RV_CLICK", evtName);
    // Paused before the request, because with no advert ready both callbacks run inside
    // ShowRewardVideoAD, and they resume the game.
    TimeScaleStatic::PauseGame();
    const auto onReward = [evtName, cb](bool earned) {
        if (earned) CountWatchedAdvert(evtName);
        NoadPanel::CanShow = true;
        TimeScaleStatic::ResumeGame();
        cb(earned);
    };
    ShowRewardVideoAD(rewardVideoAd, Closure(this, onReward), Closure(this, [=, this] { OnAdvertClosed(evtName); }));
    EvtDispatcher::Trigger(Events::OnRewardVideoReady, {false});
}

void GameADManager::OnAdvertClosed(const std::string& evtName) {
    // Repeats the resume in onReward, because an advert that fails to appear brings the close
    // alone.
    TimeScaleStatic::ResumeGame();
    isShowRewardAD_ = false;
    Mgr::analyMgr->Event("RV_CLOSE", evtName);
    DataStatic::RefreshInsterCD();
    PreloadRewardVideo();
}
