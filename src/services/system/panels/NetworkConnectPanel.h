#pragma once

#include "framework/ui/Panel.h"

class NetworkConnectPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "Bg/CloseBtn"};
    Widget<SurpButton> RetryBtn{this, "Bg/Center/ButtonSet/RetryBtn"};
    Widget<SurpButton> ExitBtn{this, "Bg/Center/ButtonSet/ExitBtn"};
    Widget<> RetryIcon{this, "Bg/Center/ButtonSet/RetryBtn/Waiting"};
};

/// Says that the connection is gone. NetworkConnectHandler opens it, and closes it when the connection is back.
class NetworkConnectPanel final : public UIPanel<NetworkConnectPanelCom> {
public:
    /// Above the guide, and below whatever waits or loads.
    int GetCurrentSortLayer() const override { return 10001; }
    void Init() override;

private:
    void Retry();
    Routine SpinAndTryAgain();

    RoutineHandle retry_;
};
