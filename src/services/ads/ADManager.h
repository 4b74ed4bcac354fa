#pragma once

#include <memory>

#include "framework/services/IMgr.h"
#include "services/ads/ADUnit.h"

inline namespace CFramework {

class IADManager : public IMgr {
public:
    virtual bool IsRewardADReady(const std::string& unitId) const = 0;
    virtual bool IsInterstitialADReady(const std::string& unitId) const = 0;
    virtual void ShowBannerAD(const std::string& unitId, eBannerADPosition position) = 0;
    virtual void CloseBannerAD(const std::string& unitId) = 0;
    virtual void ShowRewardVideoAD(const std::string& unitId, Callback<bool> onRewardCb, Action onCloseCb) = 0;
    virtual void ShowInterstitialAD(const std::string& unitId, Action onCloseCb) = 0;
    virtual void PreloadRewardVideo(const std::string& unitId) = 0;
    virtual void PreloadInterstitial(const std::string& unitId) = 0;
};

/// Keeps an ad unit for every configured identifier once the SDK is ready. An empty identifier has no unit.
class ADManager : public IADManager {
public:
    void Init() override;
    bool IsInited() const override { return adHandler_ && adHandler_->IsInited(); }
    bool CanSkip() const override { return true; }
    void Dispose() override;

    bool IsRewardADReady(const std::string& unitId) const override;
    bool IsInterstitialADReady(const std::string& unitId) const override;
    void ShowBannerAD(const std::string& unitId, eBannerADPosition position) override;
    void CloseBannerAD(const std::string& unitId) override;
    void ShowRewardVideoAD(const std::string& unitId, Callback<bool> onRewardCb, Action onCloseCb) override;
    void ShowInterstitialAD(const std::string& unitId, Action onCloseCb) override;
    void PreloadRewardVideo(const std::string& unitId) override;
    void PreloadInterstitial(const std::string& unitId) override;

    /// Takes effect at the next `PreLoadADs`.
    void SetRVandINT(const std::string& rewardVideo, const std::string& interstitial);
    /// Replaces all units and starts to load their adverts.
    void PreLoadADs();

    // These throw before the SDK is ready, and for an identifier without a unit.
    BannerADUnit& GetBannerUnit(const std::string& unitId) const;
    RewardVideoADUnit& GetVideoUnit(const std::string& unitId) const;
    InterstitialADUnit& GetInterstitialUnit(const std::string& unitId) const;

protected:
    ADManager();
    void OnInited();

private:
    void RequireSdk(const char* failure) const;

    BaseADHandler* adHandler_ = nullptr;
    bool isSDKInited_ = false;
    std::vector<std::string> banners_;
    std::vector<std::string> interstitials_;
    std::vector<std::string> rewardVideos_;
    std::vector<std::shared_ptr<BannerADUnit>> bannerUnits_;
    std::vector<std::shared_ptr<InterstitialADUnit>> interstitialUnits_;
    std::vector<std::shared_ptr<RewardVideoADUnit>> rewardVideoUnits_;
};

}  // namespace CFramework
