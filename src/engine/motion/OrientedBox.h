#pragma once

#include <optional>

#include "engine/core/Math.h"

/// A box in any orientation, and the tests that the scene's queries are made of.
struct OrientedBox {
    Vec3 center{0};
    Vec3 halfSize{0};
    /// The box's own axes, as columns.
    glm::mat3 axes{1};

    bool Overlaps(const OrientedBox& other) const;
    /// How far a ray travels before it enters the box. A ray that starts inside does not hit.
    std::optional<float> RayDistance(Vec3 origin, Vec3 direction) const;
    /// How far a moving sphere travels before it touches the box; 0 when it touches at the start.
    std::optional<float> SweepDistance(Vec3 origin, float radius, Vec3 direction) const;
    /// Half the size of the smallest upright, unturned box round this one.
    Vec3 HalfBounds() const;
};
