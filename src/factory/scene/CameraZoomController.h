#pragma once

#include "engine/input/Gestures.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class Camera;
class CameraMovementController;

/// Zooms the scene's camera between two sizes. Factor 0 is the closest view and 1 the farthest.
///
/// Enabling it mirrors the camera's size within the limits: a template that wants 35 of 15 to 40 says 20.
class CameraZoomController final : public Component {
public:
    void SetZoom(float factor);
    void SetZoomAnimated(float factor, float time, Action onComplete = nullptr);
    void ZoomIn(float step) { SetZoom(CurrentZoomFactor + step); }
    void ZoomOut(float step) { SetZoom(CurrentZoomFactor - step); }
    /// Tweens the size, in place of any zoom that is under way.
    Tween TweenSize(float size, float time);

    void EnableZoom() { ListeningEvents = true; }
    void DisableZoom();
    void EnableZoomFromTutorial() { EnableZoom(); }
    void DisableZoomFromTutorial() { DisableZoom(); }

    /// The sizes of the closest and the farthest view.
    float MaxZoom() const { return std::min(Zoom.x, Zoom.y); }
    float MinZoom() const { return std::max(Zoom.x, Zoom.y); }
    /// How far the camera keeps from the ground in the middle of the screen.
    float DistanceToGround() const;

    Vec2 Zoom{15, 40};
    float CurrentZoomFactor = 1;
    bool ListeningEvents = false;

    QUELLAN_FIELDS(Zoom);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { DisableZoom(); }

    void OnPinch();
    void OnPinchEnd();
    void ZoomByPinch(float pixels);
    Camera& View() const;
    float SizeAt(float factor) const { return Lerp(MaxZoom(), MinZoom(), factor); }

    bool wasCameraMovementEnabled_ = false;
};
