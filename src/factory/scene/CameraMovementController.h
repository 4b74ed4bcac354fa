#pragma once

#include "engine/input/Gestures.h"
#include "engine/scene/Component.h"

class Camera;
class CameraZoomController;

/// Pans the scene's camera over the ground within two corner markers, and turns taps into clicks on scene objects.
/// Presses on the UI never come here.
class CameraMovementController final : public Component {
public:
    enum class enumStatus { NONE, SWIPE, INTERTIA, AUTOMOVE };
    static constexpr float kGlideSeconds = 0.2f;

    /// The running scene's. Throws when it has none.
    static CameraMovementController& Inst() { return *inst_; }
    /// Glides until `pos` is a little above the middle of the screen, clear of the panel that describes it.
    static void MoveTo(Vec3 pos, float sec = kGlideSeconds);
    /// Zooms in on something, or back out.
    static void ZoomCtr(bool closer);
    /// Where the ray through a screen point meets the ground.
    static Vec3 GetPointInPlane(const Camera& camera, Vec2 screenPoint);

    /// Glides, or in no time jumps, until `pos` is in the middle of the screen.
    void MoveTween(Vec3 pos, float time);
    /// These two ignore the bounds.
    void FocusOnWorldPoint(Vec3 point);
    void FocusOnWorldPointAnimated(Vec3 point, float time, Action cb);
    /// Slides the view by a step along the screen's axes.
    void ApplyMovement(Vec2 delta);
    /// Pulls back before a change of chapter (true), or comes in after it.
    void ChangeSize(bool leaving);

    void Lock() { IsLocked = true; }
    void Unlock();
    /// Follows `element` until Unlock.
    void LockOnElement(const Ref<SceneObject>& element);
    /// These switch panning; taps stay.
    void OnEnableFromTutorial() { ListeningEvents = true; }
    void OnDisableFromTutorial() { ListeningEvents = false; }

    Ref<Camera> CurrentCamera() const { return currentCamera_; }

    Ref<CameraZoomController> cameraZoom;
    bool ListeningEvents = true;
    bool IsLocked = false;
    Ref<SceneObject> ElementLockedOn;
    enumStatus status = enumStatus::NONE;

    QUELLAN_FIELDS(cameraBound1_, cameraBound2_);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnSwipeStart(const Gesture& gesture);
    void OnSwipe(const Gesture& gesture);
    void OnSwipeEnd();
    void OnTap(const Gesture& gesture);

    void Chase();
    void Coast();
    /// The camera position that shows the same ground as `position` does, from the usual distance.
    Vec3 GetCorrectedCameraPosition(Vec3 position) const;
    Vec3 WithinBounds(Vec3 position) const;
    void SetCameraPosition(Vec3 position);
    Vec3 FocusedPoint() const;

    static inline Ref<CameraMovementController> inst_;

    Ref<Camera> currentCamera_;
    /// The lower and upper corner, in x and z, of where the camera itself may be.
    Ref<SceneObject> cameraBound1_, cameraBound2_;
    Vec2 lastTouch_{0};
    Vec3 targetPosition_{0};
    Vec3 lastMove_{0};
};
