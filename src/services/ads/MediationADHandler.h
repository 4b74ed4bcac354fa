/*
 * Declares the one object that is both a handler for the ad framework and a listener for the
 * advert network. The framework calls the public overrides, which start work in the SDK; the SDK
 * calls back into the private ones. Since the listener base is private, outside code cannot pass
 * the handler around as an AdListener.
 */
#pragma once

#include "framework/events/Payload.h"
#include "platform/AdNetwork.h"
#include "services/ads/BaseADHandler.h"

/// What the reports call the mediation platform in use.
namespace Mediation {
inline constexpr const char* Name = "house";
inline constexpr const char* ShowEntryPoint = "HouseSdkIn";
inline constexpr const char* RevenueSource = "house_impression_revenue";
}  // namespace Mediation

/// Joins the ad framework to the platform's advert network, and reports its failures and its revenue.
class MediationADHandler final : public BaseADHandler, private platform::AdListener {
public:
    // Built on the first call and shared by all later ones. It does nothing until Init is called.
    static MediationADHandler& Inst();

    void Init(Action initCb) override;
    // The SDK's own answer, which need not match isInited_ at every moment.
    bool IsInited() const override;
    void Dispose() override;

    void PreLoadRewardVideoAD(const std::string& unitId) override;
    void PreLoadInterstitialAD(const std::string& unitId) override;
    void ShowRewardVideoAD(const std::string& unitId) override;
    void ShowInterstitialAD(const std::string& unitId) override;
    void ShowBannerAD(eBannerADPosition position, const std::string& unitId) override;
    void CloseBannerAD(const std::string& unitId) override;
    bool IsRewardADReady(const std::string& unitId) const override;
    bool IsInterstitialADReady(const std::string& unitId) const override;

private:
    using AdFormat = platform::AdFormat;

    // From here on the advert network is the caller, through the listener set in Init and cleared
    // in Dispose.
    void OnSdkInitialized() override;
    void OnAdLoaded(AdFormat format, const std::string& unitId) override;
    void OnAdLoadFailed(AdFormat format, const std::string& unitId, const platform::AdError& error) override;
    void OnAdDisplayed(AdFormat format, const std::string& unitId) override;
    void OnAdDisplayFailed(AdFormat format, const std::string& unitId, const platform::AdError& error) override;
    void OnAdReceivedReward(const std::string& unitId) override;
    void OnAdRevenuePaid(AdFormat format, const platform::AdInfo& info) override;
    void OnAdHidden(AdFormat format, const std::string& unitId) override;
    // An event listener rather than an SDK callback: Init adds it and Dispose removes it.
    void OnAdmobRevenue(const Payload& payload);

    bool isInited_ = false;
};
