/*
 * Binds the supermarket panel's widgets and declares the panel that fills them. The market's state
 * reaches the widgets through UpdateInfo, and the menu rows are built from models_. The guide uses
 * some of the same widgets as targets.
 */
#pragma once

#include "features/supermarket/panels/MenuNode.h"

class SupermarketPanelCom final : public ViewCom {
public:
    Widget<Button> MaskBtn{this, "Mask"};
    Widget<SurpButton> CloseBtn{this, "Panel/CloseBtn"};
    Widget<> SaleImg{this, "Panel/Manager/Stage/Sale"};
    Widget<> StockImg{this, "Panel/Manager/Stage/Stock"};
    Widget<> MaxImg{this, "Panel/Manager/Stage/Max"};
    Widget<> InHandingImg{this, "Panel/Manager/Stage/InHanding"};
    Widget<UGUIListAdapter> ManagerNode{this, "Panel/Manager/ManagerContent"};

    Widget<> CapacityImg{this, "Panel/Manager/Capacity"};
    Widget<UGUIListAdapter> CapacityContent{this, "Panel/Manager/Capacity/CapacityContent"};
    Widget<> EmptyShelves{this, "Panel/Manager/Capacity/Empty"};
    Widget<> InHanding{this, "Panel/Manager/Capacity/Title/InHanding"};

    // The guide points here twice, in the bonus step and again in the sale step.
    Widget<> BonusImg{this, "Panel/Manager/Bonus"};
    Widget<Text> BonusText{this, "Panel/Manager/Bonus/BonusItem/Num"};
    Widget<Image> BonusBar{this, "Panel/Manager/Bonus/BonusItem/Icon/IconBar"};
    Widget<> Open{this, "Panel/Manager/Bonus/Title/Open"};

    Widget<UGUIListAdapter> MenueContent{this, "Panel/ScrollRect/Viewport/Content"};
};

/// The built supermarket: its manager, its shelves, the points it has earned, and its menu.
class SupermarketPanel final : public UIPanel<SupermarketPanelCom> {
public:
    void Init() override;
    void Close() override;

private:
    void UpdateInfo();
    void UpdateProduceBar();
    const MenuNodeCom& Row(eSupermarketMenueType type) const;

    void InspectGuide();
    Routine TeachStocking();
    Routine TeachSelling();
    Routine TeachCollecting();

    // Filled in Init and left alone afterwards, so a row keeps its position while the panel is
    // open.
    std::vector<MenuModel> models_;
    // Set only for lessons that run as routines; the capacity and bonus steps start their guide
    // directly.
    RoutineHandle lesson_;
};
