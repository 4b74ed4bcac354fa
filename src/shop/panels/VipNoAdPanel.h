/*
 * Declares the widgets and the panel for buying the VIP club.
 */
#pragma once

#include "framework/ui/Panel.h"
#include "shop/model/ShopItemInfo.h"

class VipNoAdPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "CloseBtn"};
    Widget<Text> Title{this, "Title"};
    Widget<SurpButton> GetBtn{this, "GetBtn"};
    Widget<Text> CurCost{this, "GetBtn/CurCost"};
    Widget<Text> Cost{this, "GetBtn/Cost"};
    Widget<Text> HotTitle{this, "HotImg/HotTitle"};
};

/// Sells the VIP club, whose members see no adverts.
class VipNoAdPanel final : public UIPanel<VipNoAdPanelCom> {
public:
    VipNoAdPanel() { uiLayer = eUILayer::Pop; }

    void Init() override;

private:
    void Buy();

    // Chosen in Init before Buy is bound to the button, because Buy dereferences it without a
    // check.
    ShopItemPtr itemInfo_;
};
