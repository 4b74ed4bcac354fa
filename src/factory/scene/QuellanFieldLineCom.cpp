/*
 * Cuts a piece down by repeated trigger contact and later grows it back: cutting scales the owner,
 * while growing moves lineMesh.
 */
#include "factory/scene/QuellanFieldLineCom.h"

#include "engine/motion/TriggerBox.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(QuellanFieldLineCom);

void QuellanFieldLineCom::SetReady(bool ready) { Find<TriggerBox>("")->SetEnabled(ready); }

void QuellanFieldLineCom::RestartGrow() {
    constexpr float kSunkenBy = 2;
    constexpr float kGrowSeconds = 20;
    SetReady(false);
    SetPercent(1);
    // An earlier rise still running would go on moving the mesh against the new one.
    Tween::KillAll(lineMesh);
    lineMesh->SetActive(true);
    lineMesh->SetLocalPosition(startPos_ - kUp * kSunkenBy);
    Tween::LocalMove(lineMesh, startPos_, kGrowSeconds).SetEase(Ease::Linear);
}

void QuellanFieldLineCom::OnLoaded() {
    startPos_ = lineMesh->LocalPosition();
    Find<TriggerBox>("")->onStay.Add(Bind(this, &QuellanFieldLineCom::OnContact));
}

void QuellanFieldLineCom::OnContact(SceneObject& body) {
    constexpr float kCutPerStep = 0.005f;
    if (body.Tag() != "Harvester") return;
    // A full piece takes about 200 contact steps; once less than one step is left, the mesh is
    // hidden and the scale stays.
    GetPercent() >= kCutPerStep ? SetPercent(GetPercent() - kCutPerStep) : lineMesh->SetActive(false);
}
