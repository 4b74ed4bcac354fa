#pragma once

#include <string>

#include "platform/Service.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded, Banner };
enum class BannerPosition { TopCenter, BottomCenter };

/// The details of one paid impression.
struct AdInfo {
    /// In US dollars.
    double revenue = 0;
    std::string networkName;
    std::string adUnitId;
    std::string networkPlacement;
    std::string revenuePrecision;
    std::string adFormat;
};

struct AdError {
    std::string code;
    std::string details;
};

/// Hears what becomes of the adverts. Nothing is reported from inside a call to the network.
class AdListener {
public:
    virtual void OnSdkInitialized() = 0;
    virtual void OnAdLoaded(AdFormat format, const std::string& unitId) = 0;
    virtual void OnAdLoadFailed(AdFormat format, const std::string& unitId, const AdError& error) = 0;
    virtual void OnAdDisplayed(AdFormat format, const std::string& unitId) = 0;
    virtual void OnAdDisplayFailed(AdFormat format, const std::string& unitId, const AdError& error) = 0;
    virtual void OnAdReceivedReward(const std::string& unitId) = 0;
    virtual void OnAdRevenuePaid(AdFormat format, const AdInfo& info) = 0;
    virtual void OnAdHidden(AdFormat format, const std::string& unitId) = 0;

protected:
    ~AdListener() = default;
};

/// The source of adverts. A full-screen advert is loaded, shown once, and must then be loaded again.
class AdNetwork : public Service {
public:
    /// Null stops the reports.
    virtual void SetListener(AdListener* listener) = 0;
    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual std::string CountryCode() const = 0;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;

    virtual void ShowDebugger() = 0;
};

}  // namespace platform
