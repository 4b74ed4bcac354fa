#pragma once

#include "framework/ui/Panel.h"
#include "shop/model/ShopItemInfo.h"

class GiftBagPopPanelCom final : public ViewCom {
public:
    Widget<Button> Mask{this, "Mask"};
    Widget<SurpButton> CloseBtn{this, "Top/CloseBtn"};
    Widget<> VipNode{this, "VipNode"};
    Widget<SurpButton> GetBtn{this, "VipNode/GetBtn"};
    Widget<Text> CurCost{this, "VipNode/GetBtn/CurCost"};
    Widget<Text> Cost{this, "VipNode/GetBtn/Cost"};
    Widget<Text> HotTitle{this, "VipNode/HotImg/HotTitle"};
};

/// A short advertisement for the VIP club, fit for the queue of launch pop-ups.
class GiftBagPopPanel final : public UIPanel<GiftBagPopPanelCom> {
public:
    GiftBagPopPanel() { uiLayer = eUILayer::Pop; }

    static void OpenUI(ShopItemPtr vipInfo);
    /// The shop's own VIP offer, when it has one, takes the place of the one given.
    void InitView(ShopItemPtr vipInfo);

    void Init() override;
    void Close() override;

private:
    ShopItemPtr vipInfo_;
};
