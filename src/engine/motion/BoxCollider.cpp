/*
 * Lists the colliders that are enabled, and the moving ones apart, so that callers can go through
 * them without searching the scene.
 */
#include "engine/motion/BoxCollider.h"

#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(BoxCollider);

namespace {
std::vector<BoxCollider*> allColliders;
std::vector<BoxCollider*> movingColliders;
}  // namespace

const std::vector<BoxCollider*>& BoxCollider::All() { return allColliders; }
const std::vector<BoxCollider*>& BoxCollider::Moving() { return movingColliders; }

void BoxCollider::OnEnable() {
    allColliders.push_back(this);
    if (moving_) movingColliders.push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(allColliders, this);
    // Erasing a collider that was not listed does nothing, so moving_ need not be checked.
    std::erase(movingColliders, this);
}
