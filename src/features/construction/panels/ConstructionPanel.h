/*
 * Declares the panel of the finished yard, its widgets and its tabs. UpdatePage is the one way
 * from tab to tab, and page_ tells the other methods which one is open.
 */
#pragma once

#include "framework/ui/Panel.h"

// A declaration is enough for the Ref below; the source file includes the full type.
class ConstructionOrderPage;

enum class ConstructionPage { Order, Blueprint, Manager };

class ConstructionPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "Root/Top/CloseBtn"};
    Widget<SurpButton> OrderBtn{this, "Center/BtnList/OrderBtn"};
    Widget<SurpButton> BlueprintBtn{this, "Center/BtnList/BlueprintBtn"};
    Widget<SurpButton> ManagerBtn{this, "Center/BtnList/ManagerBtn"};
    Widget<> OrderNode{this, "Center/MainBg/OrderNode"};
    Widget<> BlueprintNode{this, "Center/MainBg/BlueprintNode"};
    Widget<> ManagerNode{this, "Center/MainBg/ManagerNode"};
    // Lies inside the order tab but belongs to the panel, because pressing it switches to the
    // managers.
    Widget<SurpButton> MoreBtn{this, "Center/MainBg/OrderNode/Viewport/Content/Capacity/Bg/MoreBtn"};
    Widget<UGUIListAdapter> Blueprints{this, "Center/MainBg/BlueprintNode/Viewport/Content"};
    Widget<UGUIListAdapter> Managers{this, "Center/MainBg/ManagerNode/ScrollRect/Viewport/Content"};
    Widget<SurpButton> HireBtn{this, "Center/MainBg/ManagerNode/HireBtn"};
};

/// The finished yard, on three tabs: its orders, the blueprints and its managers.
class ConstructionPanel final : public UIPanel<ConstructionPanelCom> {
public:
    void Init() override;
    void Close() override;

private:
    void UpdatePage(ConstructionPage page);
    void UpdateBluePrintNode();
    void UpadteManagerNode();
    void MoreCapacity();
    void InspectGuide();

    // Found in Init and not to be used before that.
    Ref<ConstructionOrderPage> orderPage_;
    // Empty until the first UpdatePage, so that even the first tab counts as a change.
    std::optional<ConstructionPage> page_;
};
