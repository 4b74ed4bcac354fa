#pragma once

#include "framework/ui/Panel.h"

class ActivityOverTipPanelCom final : public ViewCom {
public:
    Widget<Button> CancelBtn{this, "Root/Bg/CancelBtn"};
};

/// Says that the activity is over. Answering it puts the activity away, and takes home a player who is still there.
class ActivityOverTipPanel final : public UIPanel<ActivityOverTipPanelCom> {
private:
    void Init() override;
    void CancelBtnCB();
    void Finish();
};
