/*
 * Wires the closing buttons and the quit request, and polls Escape every frame, so that the key
 * dismisses the dialog instead of confirming it.
 */
#include "services/system/panels/QuitPanel.h"

#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(QuitPanelCom);

void QuitPanel::Init() {
    CloseOn(m_panel->CloseBtn);
    CloseOn(m_panel->CancelBtn);
    m_panel->ConfirmBtn->onClick.Add(Loop::RequestQuit);
    EveryFrame(Bind(this, &QuitPanel::CloseOnEscape));
}

void QuitPanel::CloseOnEscape() {
    if (Input::KeyWentDown(Key::Escape)) CloseSelf();
}
