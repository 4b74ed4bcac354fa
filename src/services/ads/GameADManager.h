#pragma once

#include "services/ads/ADManager.h"

/// The game's advert policy. A coupon or the no-ads pass stands in for a rewarded advert; otherwise the game clock
/// stops while one shows.
class GameADManager final : public ADManager {
public:
    GameADManager();

    void Dispose() override;

    bool IsRewardADReady() const;
    /// `cb` hears whether the reward is earned. It may run at once, and does not run for an advert that fails to
    /// appear.
    void ShowRewardAD(const std::string& evtName, Callback<bool> cb);
    bool GetIsShowRewardAD() const { return isShowRewardAD_; }
    void PreloadRewardVideo();

    bool IsInterstitialADReady() const;
    /// `closeCB` runs at once when no advert is loaded.
    void TryShowInterstitialAD(const std::string& evtName, Action closeCB);
    void PreloadInterstitial();

    using ADManager::IsInterstitialADReady;
    using ADManager::IsRewardADReady;
    using ADManager::PreloadInterstitial;
    using ADManager::PreloadRewardVideo;

    /// Hands the remote values of the whole game to their owners, as soon as the records they go into are loaded.
    void OnRemoteConfigFetched();

    std::string rewardVideoAd;
    std::string interstitialAd;

private:
    void ChooseUnits();
    void RebuildUnits();
    void RequestAdvert(const std::string& evtName, const Callback<bool>& cb);
    void OnAdvertClosed(const std::string& evtName);

    bool isShowRewardAD_ = false;
};
