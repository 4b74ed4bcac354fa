/*
 * Turns a zoom factor into the camera's orthographic size and back, by pinch, step or tween. While
 * a pinch lasts it switches the movement controller off, so that the same fingers don't pan, and
 * afterwards switches it on again only if the pinch had switched it off.
 */
#include "factory/scene/CameraZoomController.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/CameraMovementController.h"

QUELLAN_COMPONENT(CameraZoomController);

void CameraZoomController::SetZoom(float factor) {
    CurrentZoomFactor = Clamp01(factor);
    View().orthographicSize = SizeAt(factor);
}

void CameraZoomController::SetZoomAnimated(float factor, float time, Action onComplete) {
    TweenSize(SizeAt(factor), time).SetEase(Ease::InOutSine).OnComplete(std::move(onComplete));
}

Tween CameraZoomController::TweenSize(float size, float time) {
    const auto resize = [this](float now) {
        View().orthographicSize = now;
        // Works the factor back from the size, so a pinch after a tween carries on from the view
        // on screen: size 35 between 15 and 40 gives 0.8.
        CurrentZoomFactor = Clamp01((now - MaxZoom()) / (MinZoom() - MaxZoom()));
    };
    Tween::KillAll(this);
    return Tween::To(
        this, [this] { return View().orthographicSize; }, resize, size, time);
}

void CameraZoomController::DisableZoom() {
    ListeningEvents = false;
    OnPinchEnd();
}

float CameraZoomController::DistanceToGround() const {
    constexpr float kShareOfDepth = 0.3f;
    return (View().farClipPlane - View().nearClipPlane) * kShareOfDepth;
}

void CameraZoomController::OnCreate() {
    Gestures::pinch.Add(Bind(this, &CameraZoomController::OnPinch));
    Gestures::pinchIn.Add(Closure(this, [this](const Gesture& gesture) { ZoomByPinch(gesture.pinchDelta); }));
    Gestures::pinchOut.Add(Closure(this, [this](const Gesture& gesture) { ZoomByPinch(-gesture.pinchDelta); }));
    Gestures::pinchEnd.Add(Bind(this, &CameraZoomController::OnPinchEnd));
}

void CameraZoomController::OnEnable() {
    EnableZoom();
    // The share is counted from the far end: size 30 gives (40 - 30) / 25 = 0.4, which SetZoom
    // turns into size 25.
    SetZoom((MinZoom() - View().orthographicSize) / (MinZoom() - MaxZoom()));
}

void CameraZoomController::OnPinch() {
    const auto movement = GetComponent<CameraMovementController>();
    if (!ListeningEvents || !movement || !movement->IsEnabled()) return;
    // Reached only when panning was on, so further pinch events leave the note as it is.
    wasCameraMovementEnabled_ = true;
    movement->SetEnabled(false);
}

void CameraZoomController::OnPinchEnd() {
    if (std::exchange(wasCameraMovementEnabled_, false)) GetComponent<CameraMovementController>()->SetEnabled(true);
}

void CameraZoomController::ZoomByPinch(float pixels) {
    constexpr float kPixelsForWholeRange = 750;
    // A pinch of 75 pixels shifts the factor by 0.1.
    if (ListeningEvents) SetZoom(CurrentZoomFactor + pixels / kPixelsForWholeRange);
}

Camera& CameraZoomController::View() const { return *Find<Camera>(""); }
