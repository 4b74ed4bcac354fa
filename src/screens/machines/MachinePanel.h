/*
 * Binds the widgets of a machine's sheet to their paths in the layout and declares the panel that
 * fills them. The view is plain data: each member pairs a component type with a path, so the
 * panel's code never looks anything up by string. Callers enter through the static opener, which
 * takes the machine's model. The panel shares ownership of that model and of its two item objects,
 * so forward declarations suffice for both types.
 */
#pragma once

#include "engine/motion/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "factory/model/ModelList.h"
#include "framework/ui/Panel.h"

class MachineItem;
class MachineModel;

class MachinePanelCom final : public ViewCom {
public:
    Widget<SurpButton> Mask{this, "Mask"};
    // Shares the path of Mask: one object carries both the button and the tween, so moving or
    // renaming it in the layout means changing both members.
    Widget<TweenAnimation> CloseTween{this, "Mask"};
    Widget<CanvasGroup> MainBg{this, "MainBg"};
    Widget<TweenAnimation> BeginTween{this, "MainBg"};
    Widget<SurpButton> Left{this, "ChangeBtn/Left"};
    Widget<SurpButton> Right{this, "ChangeBtn/Right"};
    Widget<TweenAnimation> LeftTween{this, "ChangeBtn/Left"};
    Widget<TweenAnimation> RightTween{this, "ChangeBtn/Right"};
    Widget<Text> Name{this, "MainBg/Top/Name"};
    Widget<SurpButton> CloseBtn{this, "MainBg/Top/CloseBtn"};
    Widget<Image> IncomeIcon{this, "MainBg/Top/Infos/Income/Right/Icon"};
    Widget<Text> Desc{this, "MainBg/Top/Infos/Income/Right/Desc"};
    Widget<Image> CurrIcon{this, "MainBg/Top/Infos/Progressing/Right/CurrIcon"};
    Widget<Image> TarIcon{this, "MainBg/Top/Infos/Progressing/Right/TarIcon"};
    Widget<Text> Times{this, "MainBg/Top/Infos/Progressing/Right/Times"};
    Widget<UGUIListAdapter> ManagerList{this, "MainBg/Top/ManagerNode"};
    Widget<Image> BuildIcon{this, "MainBg/Bottom/Content/MenuItem1/Layout/BuildIcon"};
    Widget<> MenuItem1{this, "MainBg/Bottom/Content/MenuItem1"};
    Widget<> MenuItem2{this, "MainBg/Bottom/Content/MenuItem2"};
};

/// The sheet under a built machine: what it earns, who runs it, and its two upgrades. Its arrows browse the others.
class MachinePanel final : public UIPanel<MachinePanelCom> {
public:
    // MachineVechiclesPanel::JumpToMachine calls this and then closes the build menu.
    static void AddMachinePanel(std::shared_ptr<MachineModel> machine);

    void Init() override;
    void Close() override;

private:
    void InitView(std::shared_ptr<MachineModel> machine);
    void OnOpened();
    void ShowMachine(std::shared_ptr<MachineModel> machine);
    void Browse(int step);
    void Redraw();
    void UpdateInfoView();
    void UpdateRows();
    void UpdateTips();
    void Dismiss();
    Routine SlideAway();

    std::shared_ptr<MachineModel> machineModel_;
    ModelList<MachineModel> unLockMachines_;
    std::shared_ptr<MachineItem> machineItem1_, machineItem2_;
    RoutineHandle slidingAway_;
    bool showHand_ = true;
};
