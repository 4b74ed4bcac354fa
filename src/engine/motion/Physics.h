#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

/// Questions about the scene's box colliders. Rays must have a direction of length 1.
namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct Hit {
    Ref<SceneObject> object;
    float distance = 0;
    /// Where the ray, or the sphere's centre, had come to.
    Vec3 point;
};

/// The first collider that the ray enters.
std::optional<Hit> Raycast(const Ray& ray, float maxDistance = kUnlimited, LayerMask layers = kAllLayers);
/// Every collider that a sphere touches on its way, the nearest first.
std::vector<Hit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kUnlimited,
                               LayerMask layers = kAllLayers);

}  // namespace Physics
