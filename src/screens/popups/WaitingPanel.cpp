/*
 * Puts the panel on the Waiting layer with canBack off.
 */
#include "screens/popups/WaitingPanel.h"

#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(WaitingPanelCom);

WaitingPanel::WaitingPanel() {
    uiLayer = eUILayer::Waiting;
    canBack = false;
}
