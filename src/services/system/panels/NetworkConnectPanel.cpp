/*
 * Retry tries the connection at once and once more after five seconds, with the waiting icon shown
 * in between.
 */
#include "services/system/panels/NetworkConnectPanel.h"

#include "engine/core/Loop.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/system/NetworkConnectHandler.h"

QUELLAN_COMPONENT(NetworkConnectPanelCom);

void NetworkConnectPanel::Init() {
    CloseOn(m_panel->CloseBtn);
    m_panel->RetryBtn->onClick.Add(Bind(this, &NetworkConnectPanel::Retry));
    m_panel->ExitBtn->onClick.Add(Loop::RequestQuit);
}

void NetworkConnectPanel::Retry() {
    // Another press during the wait drops the earlier countdown, so the delayed attempt is counted
    // from the latest press.
    retry_.Stop();
    retry_ = StartRoutine(SpinAndTryAgain());
    NetworkConnectHandler::Inst->TryNetworkConnect();
}

Routine NetworkConnectPanel::SpinAndTryAgain() {
    constexpr float kRetrySeconds = 5;
    m_panel->RetryIcon->SetActive(true);
    co_await Seconds(kRetrySeconds);
    m_panel->RetryIcon->SetActive(false);
    NetworkConnectHandler::Inst->TryNetworkConnect();
}
