#pragma once

#include "framework/ui/Panel.h"
#include "services/ads/RewardedAdvert.h"
#include "services/ads/panels/ADBtnCom.h"

/// The base of a pop-up that offers one reward for one advert. It pays once and closes; an advert that earns nothing
/// leaves it as it was.
template <class View>
class RewardOfferPanel : public UIPanel<View> {
protected:
    /// `name` is the offer's in analytics.
    explicit RewardOfferPanel(std::string name) : name_(std::move(name)) { this->uiLayer = eUILayer::Pop; }

    void OfferOn(ADBtnCom& button) {
        this->HoldMask();
        button.OnClickCB = Bind(this, &RewardOfferPanel::Accept);
        RewardedAdvert::ReportShown(name_);
    }

private:
    /// The panel may have been closed by now, so this must leave the view alone.
    virtual void Grant() = 0;

    void Accept() {
        // A coupon pays at once, so a tap during the close effect must not count.
        if (!this->IsOpen()) return;
        RewardedAdvert::Watch(name_, Unowned([self = SharedFrom(this)] {
                                  self->Grant();
                                  self->CloseSelf();
                              }));
    }

    std::string name_;
};
