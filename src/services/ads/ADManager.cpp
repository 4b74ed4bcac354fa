/*
 * Turns requests that name an ad unit by identifier into calls on the unit object, which works
 * through the shared handler. Init hands OnInited to the handler; when that runs, PreLoadADs
 * builds the units from the identifier lists, and then the SDK counts as ready. Before that, the
 * reward calls and both readiness checks answer with a failure, while the banner calls and
 * ShowInterstitialAD throw.
 */
#include "services/ads/ADManager.h"

#include "Settings.h"
#include "engine/core/Log.h"
#include "framework/services/Mgr.h"
#include "services/ads/MediationADHandler.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

template <class Unit>
using Units = std::vector<std::shared_ptr<Unit>>;

// The pointer is borrowed from the list, so it is good only until the next Rebuild of that list.
template <class Unit>
Unit* FindUnit(const Units<Unit>& units, const std::string& unitId) {
    for (const auto& unit : units) {
        if (unit->unitId == unitId) return unit.get();
    }
    return nullptr;
}

template <class Unit>
Unit& RequireUnit(const Units<Unit>& units, const std::string& unitId) {
    if (Unit* unit = FindUnit(units, unitId)) return *unit;
    throw std::out_of_range("No Such Unit Id:" + unitId);
}

template <class Unit>
void DisposeAll(const Units<Unit>& units) {
    for (const auto& unit : units) unit->Dispose();
}

template <class Unit>
void Rebuild(Units<Unit>& units, const std::vector<std::string>& unitIds, BaseADHandler& handler) {
    // The exchange empties the list but keeps the old units alive until they have taken their
    // callbacks off the handler. Identifiers {"", "a"} then give one unit, for "a".
    DisposeAll(std::exchange(units, {}));
    for (const std::string& unitId : unitIds) {
        if (!unitId.empty()) units.emplace_back(std::make_shared<Unit>(handler, unitId))->Preload();
    }
}

}  // namespace

ADManager::ADManager() : rewardVideos_{QUELLAN_REWARDED_AD_UNIT} {}

void ADManager::Init() {
    adHandler_ = &MediationADHandler::Inst();
    adHandler_->Init(Bind(this, &ADManager::OnInited));
}

void ADManager::Dispose() {
    DisposeAll(rewardVideoUnits_);
    DisposeAll(interstitialUnits_);
}

bool ADManager::IsRewardADReady(const std::string& unitId) const {
    if (isSDKInited_) return GetVideoUnit(unitId).IsReady();
    Log::Error("SDK not ready!-IsRewardADReady()");
    return false;
}

bool ADManager::IsInterstitialADReady(const std::string& unitId) const {
    // The order of the tests matters, because GetInterstitialUnit throws before the SDK is ready
    // and for an identifier without a unit.
    return isSDKInited_ && !unitId.empty() && GetInterstitialUnit(unitId).IsReady();
}

void ADManager::ShowBannerAD(const std::string& unitId, eBannerADPosition position) {
    RequireSdk("SDK not ready!-ShowBannerAD()");
    GetBannerUnit(unitId).Show(position);
}

void ADManager::CloseBannerAD(const std::string& unitId) {
    RequireSdk("SDK not ready!-CloseBannerAD()");
    GetBannerUnit(unitId).Close();
}

void ADManager::ShowRewardVideoAD(const std::string& unitId, Callback<bool> onRewardCb, Action onCloseCb) {
    if (!isSDKInited_) {
        Log::Error("SDK not ready!-ShowRewardVideoAD()");
    } else if (RewardVideoADUnit& unit = GetVideoUnit(unitId); unit.IsReady()) {
        unit.Show(std::move(onRewardCb), std::move(onCloseCb));
        return;
    } else {
        Mgr::analyMgr->Event("RV_FAILED", "Click noReady");
    }
    // Both failures answer at once, reward first and close second, so a caller that paused the
    // game can resume it. An unknown identifier throws earlier and calls neither.
    onRewardCb(false);
    onCloseCb();
}

void ADManager::ShowInterstitialAD(const std::string& unitId, Action onCloseCb) {
    RequireSdk("SDK not ready!-ShowInterstitialAD()");
    // Without a ready advert onCloseCb is dropped, so a caller that depends on it checks readiness
    // first.
    if (InterstitialADUnit& unit = GetInterstitialUnit(unitId); unit.IsReady()) unit.Show(std::move(onCloseCb));
}

void ADManager::PreloadRewardVideo(const std::string& unitId) {
    // An identifier without a unit is ignored here, unlike in the getters, which throw.
    if (auto* unit = FindUnit(rewardVideoUnits_, unitId)) unit->Preload();
}

void ADManager::PreloadInterstitial(const std::string& unitId) {
    if (auto* unit = FindUnit(interstitialUnits_, unitId)) unit->Preload();
}

void ADManager::SetRVandINT(const std::string& rewardVideo, const std::string& interstitial) {
    rewardVideos_ = {rewardVideo};
    interstitials_ = {interstitial};
}

void ADManager::PreLoadADs() {
    Rebuild(bannerUnits_, banners_, *adHandler_);
    Rebuild(interstitialUnits_, interstitials_, *adHandler_);
    Rebuild(rewardVideoUnits_, rewardVideos_, *adHandler_);
}

BannerADUnit& ADManager::GetBannerUnit(const std::string& unitId) const {
    RequireSdk("SDK Not Ready!-GetBannerUnit()");
    return RequireUnit(bannerUnits_, unitId);
}

RewardVideoADUnit& ADManager::GetVideoUnit(const std::string& unitId) const {
    RequireSdk("SDK Not Ready!-GetVideoUnit()");
    return RequireUnit(rewardVideoUnits_, unitId);
}

InterstitialADUnit& ADManager::GetInterstitialUnit(const std::string& unitId) const {
    RequireSdk("SDK Not Ready!-GetInterstitialUnit()");
    return RequireUnit(interstitialUnits_, unitId);
}

void ADManager::OnInited() {
    PreLoadADs();
    // Set last, so on the first run no lookup passes RequireSdk before the lists are filled.
    isSDKInited_ = true;
}

void ADManager::RequireSdk(const char* failure) const {
    if (!isSDKInited_) throw std::logic_error(failure);
}
