/*
 * Wires a small panel: two buttons close it and the third asks the advert manager for a rewarded
 * advert.
 */
#include "services/debug/ADPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "services/ads/GameADManager.h"

QUELLAN_COMPONENT(ADPanelCom);

void ADPanel::Init() {
    HoldMask();
    CloseOn(m_panel->CloseBtn);
    CloseOn(m_panel->NoBtn);
    m_panel->RewardBtn->onClick.Add([] { Mgr::adMgr->ShowRewardAD("ADEvt", nullptr); });
}
