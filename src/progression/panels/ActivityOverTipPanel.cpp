/*
 * Answers its one button by recording the end through SetSpcReceivedAll(), travelling home if
 * needed, and only then refreshing the interface and closing.
 */
#include "progression/panels/ActivityOverTipPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/panels/ActivityTravel.h"

QUELLAN_COMPONENT(ActivityOverTipPanelCom);

void ActivityOverTipPanel::Init() {
    HoldMask();
    m_panel->CancelBtn->onClick.Set(Bind(this, &ActivityOverTipPanel::CancelBtnCB));
}

void ActivityOverTipPanel::CancelBtnCB() {
    // The trip home takes time, and a second click must not start another.
    m_panel->CancelBtn->onClick.Clear();
    DataStatic::player->SetSpcReceivedAll(true);
    if (ActivityTravel::IsThere()) {
        ActivityTravel::GoHome(Bind(this, &ActivityOverTipPanel::Finish));
    } else {
        Finish();
    }
}

void ActivityOverTipPanel::Finish() {
    EvtDispatcher::Trigger(Events::UpdateThemeColor);
    EvtDispatcher::Trigger(Events::RotationActivityRefresh);
    CloseSelf();
}
