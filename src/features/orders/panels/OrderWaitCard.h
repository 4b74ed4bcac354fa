#pragma once

#include "framework/ui/Panel.h"
#include "services/ads/panels/ADBtnCom.h"

/// Stands on the board in place of an order that is still to come, and sells the end of the wait for gems or an advert.
class OrderWaitCard final : public ViewCom {
public:
    /// Ends the wait.
    Action onSkipped;
    /// The analytics' names for the two ways of skipping.
    std::string gemEvent;
    std::string advertPlacement;
    /// Shown also to a player who has bought the adverts away, for whom it skips at no cost.
    bool keepsAdvertWithNoAds = false;
    QUELLAN_FIELDS(gemEvent, advertPlacement, keepsAdvertWithNoAds);

    /// Hides the card when there is no wait.
    void ShowWait(int seconds);

private:
    void OnBound() override;
    void SkipWithGems();
    void SkipWithAdvert();

    Widget<Text> WaitTime{this, "Center/DescBg/WaitTime"};
    Widget<SurpButton> DemPassBtn{this, "Center/Btn/DemPassBtn"};
    Widget<Text> CostText{this, "Center/Btn/DemPassBtn/CostText"};
    Widget<ADBtnCom> AdPassBtn{this, "Center/Btn/AdPassBtn"};

    int costGem_ = 0;
};
