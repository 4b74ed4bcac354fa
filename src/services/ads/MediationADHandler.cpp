/*
 * Passes load, show and close requests to the platform's advert network and turns its answers into
 * the base class's Trigger calls, keyed by ad unit. Results come back through the listener
 * methods, not as return values, so Init registers the handler before it starts the SDK. Revenue
 * takes its own path: what the SDK reports as paid and what arrives with OnAdmobRevenue both leave
 * as one OnGameRevenue event.
 */
#include "services/ads/MediationADHandler.h"

#include <fmt/format.h>

#include "Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/services/Mgr.h"
#include "framework/time/SupportBehavior.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Revenue.h"

namespace {

// Bounds of the random delay between the SDK reporting ready and the consent flag reaching it.
constexpr float kEarliestConsent = 1;
constexpr float kLatestConsent = 2;

platform::AdNetwork& Sdk() { return platform::Get<platform::AdNetwork>(); }

void GiveConsent() { Sdk().SetHasUserConsent(true); }

// Every format other than Interstitial and Rewarded comes out as "Banner". The text travels with
// the revenue event as well as into the log.
const char* FormatText(platform::AdFormat format) {
    if (format == platform::AdFormat::Interstitial) return "Interstitial";
    return format == platform::AdFormat::Rewarded ? "Rewarded" : "Banner";
}

// Listeners read the payload by position: revenue type, then the advert's info, then the format as
// text. Changing this order means changing them too.
void OnAdRevenuePaidEvent(const std::string& adFormat, const platform::AdInfo& info) {
    EvtDispatcher::Trigger(Events::OnGameRevenue, {eRevenueType::AD, info, adFormat});
}

}  // namespace

MediationADHandler& MediationADHandler::Inst() {
    static MediationADHandler handler;
    return handler;
}

// The base takes the callback first and the listener is set before Initialize, so an SDK that
// answers quickly still finds both in place.
void MediationADHandler::Init(Action initCb) {
    BaseADHandler::Init(std::move(initCb));
    Sdk().SetListener(this);
    Sdk().Initialize(QUELLAN_AD_SDK_KEY);
    EvtDispatcher::AddListener(Events::OnAdmobRevenue, Bind(this, &MediationADHandler::OnAdmobRevenue));
}

// Asks the SDK itself. The member isInited_ only stops the ready callback from being handled
// twice.
bool MediationADHandler::IsInited() const { return Sdk().IsInitialized(); }

// Undoes both registrations of Init. The Bind must name the same object and method as there, since
// that is what identifies the listener to remove.
void MediationADHandler::Dispose() {
    Sdk().SetListener(nullptr);
    EvtDispatcher::RemoveListener(Events::OnAdmobRevenue, Bind(this, &MediationADHandler::OnAdmobRevenue));
}

void MediationADHandler::PreLoadRewardVideoAD(const std::string& unitId) { Sdk().Load(AdFormat::Rewarded, unitId); }

void MediationADHandler::PreLoadInterstitialAD(const std::string& unitId) {
    Log::Warning("Interstitial Load");
    Sdk().Load(AdFormat::Interstitial, unitId);
}

void MediationADHandler::ShowRewardVideoAD(const std::string& unitId) {
    Guarded([] { Mgr::analyMgr->Event("RV_CLICK", Mediation::ShowEntryPoint); });
    Sdk().Show(AdFormat::Rewarded, unitId);
}

void MediationADHandler::ShowInterstitialAD(const std::string& unitId) { Sdk().Show(AdFormat::Interstitial, unitId); }

// The banner has to be created at its position before it can be shown. Any position other than
// Bottom goes to the top centre.
void MediationADHandler::ShowBannerAD(eBannerADPosition position, const std::string& unitId) {
    using enum platform::BannerPosition;
    Sdk().CreateBanner(unitId, position == eBannerADPosition::Bottom ? BottomCenter : TopCenter);
    Sdk().Show(AdFormat::Banner, unitId);
}

void MediationADHandler::CloseBannerAD(const std::string& unitId) { Sdk().DestroyBanner(unitId); }

bool MediationADHandler::IsRewardADReady(const std::string& unitId) const {
    return Sdk().IsReady(AdFormat::Rewarded, unitId);
}

bool MediationADHandler::IsInterstitialADReady(const std::string& unitId) const {
    return Sdk().IsReady(AdFormat::Interstitial, unitId);
}

void MediationADHandler::OnSdkInitialized() {
    // The flag is set and tested in one step, so a repeated ready report neither schedules consent
    // again nor runs the init callback again.
    if (std::exchange(isInited_, true)) return;
    Log::Info("The advert SDK is ready");
    SupportBehavior::AddCallbackAfter(Random::Range(kEarliestConsent, kLatestConsent), GiveConsent);
    onInitCb();
}

void MediationADHandler::OnAdLoaded(AdFormat format, const std::string& unitId) {
    if (format == AdFormat::Rewarded) {
        Log::Warning("RewardedAd Loaded");
        Mgr::analyMgr->Event("RV_LOADSUC");
    } else {
        Log::Warning("Interstitial Successs");
    }
    TriggerAdLoad(unitId, true);
}

void MediationADHandler::OnAdLoadFailed(AdFormat format, const std::string& unitId, const platform::AdError& error) {
    if (format == AdFormat::Rewarded) {
        Mgr::analyMgr->Event("RV_FAILED", error.code);
    } else {
        Mgr::analyMgr->Event("RV_FAILED", "Interstitial Failed");
        Log::Error(fmt::format("Interstitial Failed errorCode:{}", error.code));
    }
    TriggerAdLoad(unitId, false);
}

// Only a rewarded advert announces that it appeared. An interstitial that appears is next heard of
// through OnAdHidden, while a failure to appear is passed on for either format.
void MediationADHandler::OnAdDisplayed(AdFormat format, const std::string& unitId) {
    if (format == AdFormat::Rewarded) TriggerAdShow(unitId, true);
}

void MediationADHandler::OnAdDisplayFailed(AdFormat format, const std::string& unitId, const platform::AdError& error) {
    Log::Error(fmt::format("MediationADHandler: {} advert failed to display: {}", FormatText(format), error.code));
    if (format == AdFormat::Rewarded) {
        Log::Error(fmt::format("MediationADHandler: {}", error.details));
    } else {
        Mgr::analyMgr->Event("IV_FAILED", error.code);
    }
    TriggerAdShow(unitId, false);
}

// Arrives separately from OnAdHidden, and reports only success. An advert closed without a reward
// shows up here as no call at all.
void MediationADHandler::OnAdReceivedReward(const std::string& unitId) { TriggerAdReceiveReward(unitId, true); }

void MediationADHandler::OnAdRevenuePaid(AdFormat format, const platform::AdInfo& info) {
    OnAdRevenuePaidEvent(FormatText(format), info);
}

void MediationADHandler::OnAdHidden(AdFormat, const std::string& unitId) { TriggerAdClose(unitId); }

// Expects an AdInfo as the first payload value. The format is taken from that info as it stands,
// because no AdFormat comes with this event to translate.
void MediationADHandler::OnAdmobRevenue(const Payload& payload) {
    const auto& info = payload.Get<platform::AdInfo>(0);
    OnAdRevenuePaidEvent(info.adFormat, info);
}
