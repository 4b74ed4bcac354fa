/*
 * Converts between world, viewport and screen points for an orthographic camera, and builds its
 * projection. Screen conversions and rays go through the viewport ones, which take the view's size
 * from HalfView. Main picks among the registered cameras by the number OnEnable gave them.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    Camera* newest = nullptr;
    ForEach([&](Camera& camera) {
        if (!newest || camera.enabledAs_ > newest->enabledAs_) newest = &camera;
    });
    return newest;
}

void Camera::OnEnable() {
    // One count for all cameras, so enabling a camera again makes it the newest.
    static unsigned enabled = 0;
    enabledAs_ = ++enabled;
    Join();
}

Vec2 Camera::HalfView() const { return Vec2(Screen::Size().x / Screen::Size().y, 1) * orthographicSize; }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    // The axes form a rotation, so the transpose is its inverse. With a size of 30, a point 30
    // units above the centre gets 30 / 30 / 2 + 0.5 = 1, the top edge.
    const Vec3 seen = glm::transpose(Axes()) * (world - Owner().Position());
    return {Vec2(seen) / HalfView() / 2.0f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return Owner().Position() + Axes() * Vec3((Vec2(viewport) * 2.0f - 1.0f) * HalfView(), viewport.z);
}

// Multiplying z by 1 leaves the distance unscaled.
Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(Screen::Size(), 1); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(Screen::Size(), 1)); }

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    return {ViewportToWorldPoint({viewport, nearClipPlane}), Owner().Forward()};
}
Ray Camera::ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(screen / Screen::Size()); }

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfView();
    const Mat4 view = glm::translate(Mat4(glm::transpose(Axes())), -Owner().Position());
    // Left-handed, because the third axis points forward and distances ahead are positive.
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane) * view;
}
