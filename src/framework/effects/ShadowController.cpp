/*
 * Turns on shadow casting for the models at creation, and again whenever a mesh change is raised,
 * since newly swapped models need the flag too.
 */
#include "framework/effects/ShadowController.h"

#include "engine/render/Model.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/events/EvtDispatcher.h"

QUELLAN_COMPONENT(ShadowController);

void ShadowController::OnCreate() {
    Apply();
    EvtDispatcher::AddListener(Events::OnMeshChange, Bind(this, &ShadowController::Apply));
}

void ShadowController::Apply() {
    // The flag is only ever set here, so clearing the light later leaves shadows already switched
    // on as they are.
    if (!m_Light) return;
    for (const auto& model : Owner().GetComponentsInChildren<Model>()) model->castsShadow = true;
}
