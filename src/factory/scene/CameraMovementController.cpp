/*
 * Drives the camera frame by frame from a status and a target position. Swipes and steps write the
 * target, which Chase closes in on; Coast then spends the last move until it dies away, and NONE
 * leaves the camera to tweens. An element that is locked on takes precedence over all three in
 * OnUpdate. Positions are handled as the ground point in the middle of the screen, so that the
 * camera slides without changing its distance. The static calls reach the controller through a
 * reference that is set on creation.
 */
#include "factory/scene/CameraMovementController.h"

#include "engine/core/Clock.h"
#include "engine/motion/Physics.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/CameraZoomController.h"

QUELLAN_COMPONENT(CameraMovementController);

namespace {

/// Shares of the way that are covered, and of the speed that is lost, in a second.
constexpr float kChaseRate = 15;
constexpr float kFriction = 5;
constexpr float kArrivedDistance = 0.1f;
constexpr float kRestingStep = 0.05f;
constexpr float kTapReach = 10000;

// Solves the ray for height 0: from height 20 with a downward slope of -0.5 the distance is 40.
// The ray must not run level, or the division has no answer.
Vec3 OnGround(const Ray& ray) { return ray.At(-ray.origin.y / ray.direction.y); }

}  // namespace

void CameraMovementController::MoveTo(Vec3 pos, float sec) {
    constexpr Vec3 kAboveMiddle{5, 0, 5};
    if (inst_) inst_->MoveTween(pos + kAboveMiddle, sec);
}

void CameraMovementController::ZoomCtr(bool closer) {
    constexpr float kCloseFactor = 0.2f;
    constexpr float kFarFactor = 0.9f;
    constexpr float kSeconds = 0.2f;
    if (inst_) inst_->cameraZoom->SetZoomAnimated(closer ? kCloseFactor : kFarFactor, kSeconds);
}

Vec3 CameraMovementController::GetPointInPlane(const Camera& camera, Vec2 screenPoint) {
    return OnGround(camera.ScreenPointToRay(screenPoint));
}

void CameraMovementController::MoveTween(Vec3 pos, float time) {
    // An older glide would go on pulling the camera, and so would Chase, hence both are ended
    // before the new one begins.
    Tween::KillAll(&Owner());
    status = enumStatus::NONE;
    // Adding the gap between `pos` and the focused ground point to the camera's own position
    // brings `pos` to the middle. The bounds then limit the camera, so near an edge `pos` may end
    // off centre.
    targetPosition_ = WithinBounds(GetCorrectedCameraPosition(Owner().Position() + pos - FocusedPoint()));
    if (time == 0) return Owner().SetPosition(targetPosition_);
    Tween::Move(OwnerRef(), targetPosition_, time);
}

void CameraMovementController::FocusOnWorldPoint(Vec3 point) {
    Owner().SetPosition(Owner().Position() + point - FocusedPoint());
}

void CameraMovementController::FocusOnWorldPointAnimated(Vec3 point, float time, Action cb) {
    Tween::Move(OwnerRef(), Owner().Position() + point - FocusedPoint(), time).OnComplete(std::move(cb));
}

void CameraMovementController::ApplyMovement(Vec2 delta) {
    targetPosition_ =
        GetCorrectedCameraPosition(Owner().Position() - Owner().Right() * delta.x - Owner().Up() * delta.y);
    status = enumStatus::AUTOMOVE;
}

void CameraMovementController::ChangeSize(bool leaving) {
    constexpr float kFarSize = 40;
    constexpr float kArrivedSize = 30;
    // Coming in starts from the far size at once, so the tween always runs from 40 to 30; leaving
    // starts from whatever size is set.
    if (!leaving) currentCamera_->orthographicSize = kFarSize;
    cameraZoom->TweenSize(leaving ? kFarSize : kArrivedSize, 1).SetEase(Ease::OutSine);
}

void CameraMovementController::Unlock() {
    IsLocked = false;
    ElementLockedOn = nullptr;
}

void CameraMovementController::LockOnElement(const Ref<SceneObject>& element) {
    Lock();
    ElementLockedOn = element;
}

void CameraMovementController::OnCreate() {
    inst_ = this;
    currentCamera_ = Find<Camera>("");
    cameraZoom = Find<CameraZoomController>("");
    targetPosition_ = GetCorrectedCameraPosition(Owner().Position());
    Owner().SetPosition(targetPosition_);

    Gestures::swipeStart.Add(Bind(this, &CameraMovementController::OnSwipeStart));
    Gestures::swipe.Add(Bind(this, &CameraMovementController::OnSwipe));
    Gestures::swipeEnd.Add(Bind(this, &CameraMovementController::OnSwipeEnd));
    Gestures::tap.Add(Bind(this, &CameraMovementController::OnTap));
}

void CameraMovementController::OnUpdate() {
    // Following comes before the lock check, because LockOnElement sets the lock as well.
    if (ElementLockedOn) return FocusOnWorldPoint(ElementLockedOn->Position());
    if (IsLocked || status == enumStatus::NONE) return;
    status == enumStatus::INTERTIA ? Coast() : Chase();
}

void CameraMovementController::OnSwipeStart(const Gesture& gesture) {
    if (!IsRunning() || !ListeningEvents) return;
    // Starting from where the camera is drops what was left of an earlier target, which would
    // otherwise make the view jump.
    targetPosition_ = Owner().Position();
    status = enumStatus::SWIPE;
    lastTouch_ = gesture.startPosition;
    OnSwipe(gesture);
}

void CameraMovementController::OnSwipe(const Gesture& gesture) {
    if (!IsRunning() || !ListeningEvents || status != enumStatus::SWIPE || gesture.touchCount > 1) return;
    // Both touches are projected with the camera as it stands now, so their difference is the drag
    // along the ground. The target moves the opposite way, which keeps the ground under the
    // finger.
    const Vec3 before = GetPointInPlane(*currentCamera_, std::exchange(lastTouch_, gesture.position));
    targetPosition_ = WithinBounds(targetPosition_ + before - GetPointInPlane(*currentCamera_, gesture.position));
}

void CameraMovementController::OnSwipeEnd() {
    if (status == enumStatus::SWIPE) status = enumStatus::INTERTIA;
}

void CameraMovementController::OnTap(const Gesture& gesture) {
    if (!IsRunning()) return;
    const auto hit =
        Physics::Raycast(currentCamera_->ScreenPointToRay(gesture.position), kTapReach, MaskOf(Layer::Event));
    if (!hit) return;
    // The helicopter's body flies about below the object that answers for it.
    (hit->object->Name() == "Helicopter" ? hit->object->Parent() : hit->object)->SendClick();
}

void CameraMovementController::Chase() {
    const Vec3 position = Owner().Position();
    // At 60 frames a second this covers a quarter of what is left. The step is kept because Coast
    // carries on with it.
    lastMove_ = Lerp(position, targetPosition_, kChaseRate * Clock::DeltaTime()) - position;
    SetCameraPosition(position + lastMove_);
    // A swipe stays in its state however close it gets, since the finger may move again;
    // OnSwipeEnd ends it.
    if (status == enumStatus::AUTOMOVE && glm::distance(Owner().Position(), targetPosition_) < kArrivedDistance) {
        status = enumStatus::INTERTIA;
    }
}

void CameraMovementController::Coast() {
    // With the clock stopped nothing would slow it down.
    if (Clock::DeltaTime() == 0) return;
    SetCameraPosition(Owner().Position() + lastMove_);
    // A frame of 1/60 second takes a twelfth off the step. The clamp keeps a frame longer than 0.2
    // seconds from turning the movement round.
    lastMove_ *= 1 - Clamp01(kFriction * Clock::DeltaTime());
    if (glm::length(lastMove_) < kRestingStep) status = enumStatus::NONE;
}

Vec3 CameraMovementController::GetCorrectedCameraPosition(Vec3 position) const {
    const Vec3 forward = Owner().Forward();
    return OnGround({position, forward}) - forward * cameraZoom->DistanceToGround();
}

Vec3 CameraMovementController::WithinBounds(Vec3 position) const {
    const Vec3 clamped = glm::clamp(position, cameraBound1_->Position(), cameraBound2_->Position());
    // The height passes through unclamped, as the markers only limit x and z.
    return {clamped.x, position.y, clamped.z};
}

void CameraMovementController::SetCameraPosition(Vec3 position) {
    Owner().SetPosition(WithinBounds(GetCorrectedCameraPosition(position)));
}

Vec3 CameraMovementController::FocusedPoint() const { return OnGround({Owner().Position(), Owner().Forward()}); }
