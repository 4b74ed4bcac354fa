/*
 * Declares the offers panel, whose two sections are embedded rows created in Init and refilled by
 * UpdateView.
 */
#pragma once

#include "framework/ui/Panel.h"
#include "services/ads/panels/ADBtnCom.h"

// The forward declaration is enough for the shared pointers below and keeps the row's header out
// of this one.
class WorkShopMenu;

class WorkShopPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "Root/CloseBtn"};
    // Parent of both refresh buttons and the time, so hiding it hides all three.
    Widget<> PassNode{this, "Root/Nodes/PassNode"};
    Widget<ADBtnCom> RefreshBtn{this, "Root/Nodes/PassNode/RefreshBtn"};
    Widget<SurpButton> RefreshGem{this, "Root/Nodes/PassNode/RefreshGem"};
    Widget<Text> Time{this, "Root/Nodes/PassNode/TimeIcon/Time"};
    Widget<Text> TipDesc{this, "Root/Nodes/TipBg/Mask/TipDesc"};
    Widget<> NoOffers{this, "Root/Nodes/NoOffers"};
    Widget<> DiscountNode{this, "Root/Nodes/ScrollRect/Viewport/Content/DiscountNode"};
    Widget<> NomarlNode{this, "Root/Nodes/ScrollRect/Viewport/Content/NomarlNode"};
};

/// The workshop's offers, the bargain above the rest, and the wait for the next ones.
class WorkShopPanel final : public UIPanel<WorkShopPanelCom> {
public:
    void Init() override;

private:
    Routine CountDown();
    void UpdateView();
    void GemRefresh();
    void InspectGuide();
    Routine ShowSpecialOffer();

    // Holds the bargains only. Offers at full price, being built or finished go to nomarlNode_.
    std::shared_ptr<WorkShopMenu> discountNode_;
    std::shared_ptr<WorkShopMenu> nomarlNode_;
};
