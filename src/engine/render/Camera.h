#pragma once

#include "engine/render/Registry.h"
#include "engine/scene/Component.h"

/// An orthographic camera that looks along its object's forward axis. Screen points are `Screen`'s logical
/// pixels from the bottom left; viewport points run from 0 to 1. It needs no renderer.
class Camera final : public Component, public Registry<Camera> {
public:
    /// Half the height of the view, in world units.
    float orthographicSize = 30;
    float nearClipPlane = 0.3f;
    float farClipPlane = 500;
    Color background = Color::FromRgb(0x9AD16B);
    QUELLAN_FIELDS(orthographicSize, nearClipPlane, farClipPlane, background);

    /// The camera that draws the scene: the one enabled last. Empty when there is none.
    static Ref<Camera> Main();

    /// The z of a screen or viewport point is its distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    /// Rays start on the near clip plane.
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

    /// Right, up and forward.
    glm::mat3 Axes() const { return glm::mat3_cast(Owner().Rotation()); }
    Mat4 ViewProjection() const;

private:
    void OnEnable() override;
    void OnDisable() override { Leave(); }
    Vec2 HalfView() const;

    unsigned enabledAs_ = 0;
};
