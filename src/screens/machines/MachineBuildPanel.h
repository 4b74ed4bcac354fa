#pragma once

#include "framework/ui/Panel.h"

class MachineModel;

class MachineBuildPanelCom final : public ViewCom {
public:
    Widget<Text> Title{this, "Root/Bg/Title"};
    Widget<Text> SubTitle{this, "Root/Bg/SubTitle"};
    Widget<Image> MachineIcon{this, "Root/Bg/MainBg/MachineIcon"};
    Widget<SurpButton> BuildBtn{this, "Root/Bg/BuildBtn"};
    Widget<Image> CostIcon{this, "Root/Bg/BuildBtn/CostInfo/Icon"};
    Widget<Text> Cost{this, "Root/Bg/BuildBtn/CostInfo/Cost"};
    Widget<SurpButton> CloseBtn{this, "Root/Bg/CloseBtn"};
};

/// The pop-up that builds a locked machine.
class MachineBuildPanel final : public UIPanel<MachineBuildPanelCom> {
public:
    MachineBuildPanel() { uiLayer = eUILayer::Pop; }

    static void AddMachineBuildPanel(std::shared_ptr<MachineModel> machine);
    /// After a machine is built: once the last line has it too, no line makes the older goods, and the warehouse's
    /// stock of them, with the orders that wait for them, moves on to the new goods.
    static void RefineStock(const MachineModel& machine);

    void Init() override;

private:
    void InitView();
    void BuildBtnCB();
    void CloseCB();

    std::shared_ptr<MachineModel> machineModel_;
    bool isGuided_ = false;
};
