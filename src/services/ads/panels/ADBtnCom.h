#pragma once

#include <optional>

#include "framework/ui/Panel.h"

enum class AdBtnState { Loading, Complete, Coupon, Noad };

/// The button that watches a rewarded advert: the template "RewardAdButton". It shows whether one is ready, or whether
/// a coupon or the no-ads pass will stand in for it. Its owner sets `OnClickCB` and asks for the advert there.
class ADBtnCom final : public ViewCom {
public:
    Widget<SurpButton> Btn{this, ""};

    const Sprite* NomalBgImg = nullptr;
    const Sprite* CouponBgImg = nullptr;
    /// Whether a bubble may lead from here to the shop's coupons.
    bool offersCoupons = false;
    /// Whether it glows while an advert is ready.
    bool openLight = false;
    QUELLAN_FIELDS(NomalBgImg, CouponBgImg, offersCoupons, openLight);

    Action OnClickCB;
    /// The owner has switched it off: it shows its caption and nothing else. Takes effect with the next redraw.
    bool isClose = false;

    /// Redraws.
    void SetTitle(std::string text);
    /// The owner's say, as during a cool-down: no arriving advert overrules it. Redraws.
    void SetUsable(bool usable);
    void UpdateBtn();
    AdBtnState State() const { return state_; }

private:
    void OnStart() override;
    void UpdateBtnState();
    bool ShowsCouponBubble() const;
    void OnClick() override;
    void OnClickCouponBubble();

    Widget<Image> Background{this, ""};
    Widget<> Signs{this, "Root"};
    Widget<> WaitImg{this, "Root/Waiting"};
    Widget<> ReadyImg{this, "Root/Ready"};
    Widget<> CouponImg{this, "Root/Coupon"};
    Widget<> LightGobj{this, "Light"};
    Widget<SurpButton> couponBubble{this, "CouponBubble"};

    std::optional<std::string> title_;
    AdBtnState state_ = AdBtnState::Loading;
    bool isUsable_ = true;
};
