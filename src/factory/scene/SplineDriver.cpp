/*
 * Wraps a SplineController that is looked up on the driver's object when first needed. SetSpline
 * sets up the controller and hooks OnReachPoint to its point events; the other calls adjust or
 * read that same controller, and the getters give null, false or 0 when it is missing.
 */
#include "factory/scene/SplineDriver.h"

void SplineDriver::SetSpline(const Ref<Spline>& spline, float speed) {
    SplineController* controller = Controller();
    if (!controller) return;
    // Every new spline goes back to this mode, so a different one must be set after this call.
    controller->clamping = Clamping::Clamp;
    controller->speed = spline ? speed : 0;
    controller->SetSpline(spline);
    if (!spline) return;
    controller->onPointReached.Set(Closure(&driver_, [this](int index) { OnReachPoint(index); }));
    controller->Play();
}

Ref<Spline> SplineDriver::GetCurrentSpline() const { return Controller() ? Controller()->GetSpline() : nullptr; }

void SplineDriver::PlaySpline() {
    if (Controller()) Controller()->Play();
}

void SplineDriver::PauseSpline() {
    if (Controller()) Controller()->Pause();
}

void SplineDriver::SetSpeed(float speed) {
    if (Controller()) Controller()->speed = speed;
}

void SplineDriver::SetControllerClamping(Clamping mode) {
    if (Controller()) Controller()->clamping = mode;
}

void SplineDriver::GoBack(bool back) {
    if (!Controller()) return;
    Controller()->backward = back;
    Controller()->facing = back ? Facing::Forward : Facing::Travel;
}

bool SplineDriver::IsBacking() const { return Controller() && Controller()->backward; }

int SplineDriver::GetPointNum() const { return GetCurrentSpline() ? GetCurrentSpline()->PointCount() : 0; }

void SplineDriver::SetToPos(int index) {
    if (GetCurrentSpline()) Controller()->SetToPoint(index);
}

SplineController* SplineDriver::Controller() const {
    // An empty result is not remembered: the lookup is repeated until a controller is found.
    if (!controller_) controller_ = driver_.GetComponent<SplineController>();
    return controller_.Get();
}
