#pragma once

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"

/// Turns an upright object towards `direction` about the vertical axis, by at most `maxDegrees`.
inline void TurnTowards(SceneObject& object, Vec3 direction, float maxDegrees) {
    if (direction.x == 0 && direction.z == 0) return;
    const Vec3 forward = object.Forward();
    const float heading = std::atan2(forward.x, forward.z);
    const float turn = std::remainder(std::atan2(direction.x, direction.z) - heading, glm::two_pi<float>());
    const float limit = glm::radians(maxDegrees);
    object.SetRotation(glm::angleAxis(heading + std::clamp(turn, -limit, limit), kUp));
}
