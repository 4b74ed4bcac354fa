#pragma once

#include "framework/ui/Panel.h"
#include "screens/rows/MenuTabCom.h"

class ForkliftModel;
struct PanelItemInfo;

class MachineVechiclesPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "CloseBtn"};
    Widget<MenuTabCom> MachineBtn{this, "Bg/Btns/MachineBtn"};
    Widget<MenuTabCom> VechiclesBtn{this, "Bg/Btns/VechiclesBtn"};
    Widget<> Machine{this, "Bg/Machine"};
    Widget<UGUIListAdapter> MachineList{this, "Bg/Machine/ViewPort/Content"};
    Widget<> Vechicles{this, "Bg/Vechicles"};
    Widget<UGUIListAdapter> GroupList{this, "Bg/Vechicles/ScollRect/ViewPort/Content"};
    Widget<UGUIListAdapter> ManagerList{this, "Bg/Vechicles/Managers/ViewPort/Content"};
};

/// The chapter's build menu: its machines on one tab, its forklifts on the other.
class MachineVechiclesPanel final : public UIPanel<MachineVechiclesPanelCom> {
public:
    /// -1 opens the machines; a forklift's kind opens the vehicles at that kind.
    static void OpenMachineVechiclePanleByForkliftId(int forkliftId);

    void Init() override;

private:
    void UpdateMenu(bool isLeft);
    void Redraw() { UpdateMenu(isLeft_); }
    void ShowMachines();
    void ShowVehicles();
    PanelItemInfo PurchaseMoreRow(const ForkliftModel& forklift, int owned);
    void BuyForklift(int kind);
    Routine ScrollToGroup(int index);
    void InspectGuide();
    void JumpToMachine(const Payload& payload);

    bool isLeft_ = true;
    /// The kind to scroll to at the next draw of the vehicles.
    int forkliftId_ = -1;
};
