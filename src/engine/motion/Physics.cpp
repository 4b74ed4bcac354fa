/*
 * Tests a ray or a moving sphere against the scene's box colliders. Both queries share one walk
 * over the collider list, which filters by layer, measures the distance and sorts the hits; they
 * differ only in the measure they pass in.
 */
#include "engine/motion/Physics.h"

#include "engine/motion/BoxCollider.h"

namespace Physics {
namespace {

template <class Measure>
std::vector<Hit> Cast(const Ray& ray, float maxDistance, LayerMask layers, Measure distanceTo) {
    std::vector<Hit> hits;
    for (const BoxCollider* collider : BoxCollider::All()) {
        if (!(MaskOf(collider->Owner().GetLayer()) & layers)) continue;
        const std::optional<float> distance = distanceTo(collider->WorldBox());
        // A hit at exactly maxDistance counts.
        if (distance && *distance <= maxDistance) hits.push_back({collider->OwnerRef(), *distance, ray.At(*distance)});
    }
    // The stable sort leaves equally distant hits in the order of the collider list, and lets
    // Raycast take the front one as the nearest.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

}  // namespace

std::optional<Hit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const auto hits = Cast(ray, maxDistance, layers,
                           [&](const OrientedBox& box) { return box.RayDistance(ray.origin, ray.direction); });
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Hit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    return Cast(ray, maxDistance, layers,
                [&](const OrientedBox& box) { return box.SweepDistance(ray.origin, radius, ray.direction); });
}

}  // namespace Physics
