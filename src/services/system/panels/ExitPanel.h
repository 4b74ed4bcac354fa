#pragma once

#include "framework/ui/Panel.h"

class ExitPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "Bg/CloseBtn"};
    Widget<SurpButton> CancelBtn{this, "Bg/Center/CancelBtn"};
    Widget<SurpButton> ExitBtn{this, "Bg/Center/ExitBtn"};
    Widget<Text> Desc{this, "Bg/Center/Desc"};
    Widget<SurpButton> Extend{this, "Bg/Center/OffLineManager/Extend"};
    Widget<Text> ManagerDesc{this, "Bg/Center/OffLineManager/Desc"};
    Widget<> Sold{this, "Bg/Center/OffLineManager/Sold"};
};

/// What the back key opens on the main screen: leave the game, or first look at the offline manager.
class ExitPanel final : public UIPanel<ExitPanelCom> {
public:
    void Init() override;

private:
    void OpenOffer();
};
