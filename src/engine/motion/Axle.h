#pragma once

#include "engine/scene/Component.h"

/// Rolls its object about x as its parent drives along z. Its height in the parent is the radius of its wheels.
class Axle final : public Component {
private:
    void OnEnable() override { lastPosition_ = Owner().Position(); }
    void OnLateUpdate() override;

    Vec3 lastPosition_{0};
    float degrees_ = 0;
};
