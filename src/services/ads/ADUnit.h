#pragma once

#include "services/ads/BaseADHandler.h"

inline namespace CFramework {

/// One configured place for adverts. It routes the outcomes that bear its identifier to the one caller that asked.
class ADUnit : public Object {
public:
    ADUnit(BaseADHandler& handler, std::string unitId);

    virtual void Dispose();
    virtual bool IsReady() const = 0;
    virtual void Preload() {}

    const std::string unitId;

protected:
    virtual void OnShow(const std::string& /*id*/, bool /*success*/) {}
    virtual void OnLoaded(const std::string& /*id*/, bool /*success*/) {}

    BaseADHandler& handler;
};

class BannerADUnit final : public ADUnit {
public:
    using ADUnit::ADUnit;

    bool IsReady() const override { return true; }
    void Show(eBannerADPosition position) { handler.ShowBannerAD(position, unitId); }
    void Close() { handler.CloseBannerAD(unitId); }
};

class InterstitialADUnit final : public ADUnit {
public:
    InterstitialADUnit(BaseADHandler& handler, std::string unitId);

    void Dispose() override;
    bool IsReady() const override { return handler.IsInterstitialADReady(unitId); }
    void Preload() override;
    /// Does nothing, and never calls back, when no advert is loaded.
    void Show(Action onCloseCb);

private:
    void OnShow(const std::string& id, bool success) override;
    void OnADClose(const std::string& id);

    Action onCloseCb_;
};

class RewardVideoADUnit final : public ADUnit {
public:
    RewardVideoADUnit(BaseADHandler& handler, std::string unitId);

    void Dispose() override;
    bool IsReady() const override;
    void Preload() override;
    /// The reward callback runs at most once, before the close callback. An advert that fails to appear only closes.
    void Show(Callback<bool> onReceiveRewardCb, Action onCloseCb);

private:
    void OnShow(const std::string& id, bool success) override;
    void OnLoaded(const std::string& id, bool success) override;
    void OnRewardReceive(const std::string& id, bool rewarded);
    void OnADClose(const std::string& id);
    void Doload();

    Callback<bool> onReceiveRewardCb_;
    Action onCloseCb_;
};

}  // namespace CFramework
