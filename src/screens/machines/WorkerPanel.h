#pragma once

#include "framework/ui/Panel.h"
#include "screens/rows/MenuTabCom.h"

class QuellanFieldModel;
struct PanelItemInfo;
struct PanelItemMusterInfo;

class WorkerPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "CloseBtn"};
    Widget<MenuTabCom> WorkerBtn{this, "Bg/Btns/WorkerBtn"};
    Widget<MenuTabCom> FieldBtn{this, "Bg/Btns/FieldBtn"};
    Widget<UGUIListAdapter> ItemContent{this, "Bg/ScrollRect/ViewPort/Content/ItemContent"};
    Widget<UGUIListAdapter> MusterContent{this, "Bg/ScrollRect/ViewPort/Content/MusterContent"};
};

/// The crop side of the chapter: harvester, trucks and centre machine on one tab, the fields on the other.
class WorkerPanel final : public UIPanel<WorkerPanelCom> {
public:
    /// `showIndex` is the group (0 vehicles, 1 centre machine) or the field to point out; -1 for none.
    static void AddPanelByStage(bool isWork, int showIndex);

    void Init() override;

private:
    void UpdateMenu(bool isLeft, int showIndex = -1);
    void Redraw() { UpdateMenu(isLeft_); }
    void FillList();
    PanelItemMusterInfo VehiclesGroup();
    PanelItemMusterInfo CenterMachineGroup();
    PanelItemInfo FieldRow(const QuellanFieldModel& field);
    Routine Highlight(Ref<UGUIListAdapter> list, int index);

    void BuyTransportTruck();
    void UpgradeCenterMachineCaseNumLv();
    void BuyField(int id);
    void InspectGuide();

    bool isLeft_ = true;
    /// A draw has failed. The tutorial then buys for the player, who might have nothing to tap.
    bool isError_ = false;
};
