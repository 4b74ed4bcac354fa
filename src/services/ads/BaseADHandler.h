#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"

inline namespace CFramework {

enum class eBannerADPosition { Top, Bottom };

/// The base of an adapter to an advert SDK. It passes the SDK's outcomes on to the ad units, each of which picks out
/// its own by identifier.
class BaseADHandler : public Object {
public:
    using OutcomeCallback = Callback<const std::string&, bool>;
    using CloseCallback = Callback<const std::string&>;

    virtual void Init(Action initCb) { onInitCb = std::move(initCb); }
    virtual bool IsInited() const { return true; }
    virtual void Dispose() {}

    void AddShownCb(const OutcomeCallback& cb);
    void AddLoadedCb(const OutcomeCallback& cb);
    void AddRewardReceivedCb(const OutcomeCallback& cb);
    void AddRewardVideoCloseCb(const CloseCallback& cb);
    void RemoveShownCb(const OutcomeCallback& cb) { std::erase(adShowCbs_, cb); }
    void RemoveLoadedCb(const OutcomeCallback& cb) { std::erase(adLoadedCbs_, cb); }
    void RemoveRewardReceivedCb(const OutcomeCallback& cb) { std::erase(adRewardReceiveCbs_, cb); }
    void RemoveCloseCb(const CloseCallback& cb) { std::erase(videoAdCloseCbs_, cb); }

    void TriggerAdLoad(const std::string& unitId, bool success);
    void TriggerAdShow(const std::string& unitId, bool success);
    void TriggerAdClose(const std::string& unitId);
    void TriggerAdReceiveReward(const std::string& unitId, bool rewarded);

    virtual void PreLoadRewardVideoAD(const std::string& /*unitId*/) {}
    virtual void PreLoadInterstitialAD(const std::string& /*unitId*/) {}
    virtual void ShowRewardVideoAD(const std::string& /*unitId*/) {}
    virtual void ShowInterstitialAD(const std::string& /*unitId*/) {}
    virtual void ShowBannerAD(eBannerADPosition, const std::string& /*unitId*/) {}
    virtual void CloseBannerAD(const std::string& /*unitId*/) {}
    virtual bool IsRewardADReady(const std::string& unitId) const;
    virtual bool IsInterstitialADReady(const std::string& unitId) const;

protected:
    Action onInitCb;

private:
    std::vector<OutcomeCallback> adShowCbs_;
    std::vector<OutcomeCallback> adLoadedCbs_;
    std::vector<OutcomeCallback> adRewardReceiveCbs_;
    std::vector<CloseCallback> videoAdCloseCbs_;
};

/// The adapter for running without any SDK: ready at once, with no adverts.
class EditorADHandler final : public BaseADHandler {
public:
    static EditorADHandler& Inst();

    void Init(Action initCb) override;
};

}  // namespace CFramework
