/*
 * Gives each kind of tutorial step its drawing and its end condition. A step sets itself up in
 * Start and calls Finish when its condition is met; the panel then sees IsFinish and calls Exit to
 * clean up.
 */
#include "progression/panels/TutorialSteps.h"

#include "engine/core/Clock.h"
#include "engine/ui/UiSpace.h"
#include "progression/panels/TutorialPanel.h"

namespace {

constexpr Vec3 kSceneTargetLift{0, 1.5f, 0};

}  // namespace

void ShowInfoTutorial::Start() {
    panel_.ShowInfoTxt(text_);
    panel_.AddTapContinueCb(Bind(this, &ShowInfoTutorial::Finish));
}

// The callback is found by equality, so this must bind the same object and method as Start did.
void ShowInfoTutorial::Exit() { panel_.RemoveTapContinueCb(Bind(this, &ShowInfoTutorial::Finish)); }

void ClickTutorial::Start() {
    clickTarget_ = goal_.getTarget();
    panel_.SetTopLayer();
    panel_.m_panel->Permeate->SetTarget(clickTarget_);
    panel_.SetMaskHoleTo(HolePosition(), goal_.showHand);
    subscriptions_.Listen(goal_.evt, Closure(this, [this](const Payload& payload) {
                              if (goal_.evtFinishFunc(payload)) Finish();
                          }));
}

void ClickTutorial::Update() {
    if (clickTarget_) panel_.MoveHoleTo(HolePosition());
}

void ClickTutorial::Exit() {
    panel_.m_panel->Permeate->SetTarget(nullptr);
    panel_.ShowMask(true, false);
    // Releases the event subscription made in Start; without it the listener would outlive the
    // step's turn.
    BaseTutorial::Exit();
}

Vec2 ClickTutorial::HolePosition() const {
    const Vec3 position = clickTarget_->Position();
    // A scene position is lifted by 1.5 and brought into UI space first; a widget's position is
    // used as it is.
    return panel_.m_go->InverseTransformPoint(goal_.isUI ? position : UiSpace::FromScene(position + kSceneTargetLift));
}

void CamFollowTutorial::Start() {
    panel_.ShowMask(false, false);
    if (evt_ != Events::None) subscriptions_.Listen(evt_, Bind(this, &CamFollowTutorial::Finish));
}

void CamFollowTutorial::Update() {
    secondsLeft_ -= Clock::DeltaTime();
    // When an event was given, the seconds run down without effect and only the event ends the
    // step.
    if (evt_ == Events::None && secondsLeft_ <= 0) Finish();
}

void DoSomethingTutorial::Update() {
    secondsLeft_ -= Clock::RealDeltaTime();
    if (secondsLeft_ > 0) return;
    callback_();
    Finish();
}
