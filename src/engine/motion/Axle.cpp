/*
 * Turns the distance driven along the parent's forward axis since the last late update into a roll
 * about x.
 */
#include "engine/motion/Axle.h"

#include <cmath>
#include <utility>

#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(Axle);

void Axle::OnLateUpdate() {
    const Vec3 position = Owner().Position();
    const Vec3 step = position - std::exchange(lastPosition_, position);
    if (step == Vec3(0)) return;
    const float rolled = glm::dot(step, Owner().ParentPointer()->Forward());
    // Arc length over radius gives radians: a step of 1 at height 0.5 is 2 radians, about 114.6
    // degrees.
    degrees_ = std::fmod(degrees_ + glm::degrees(rolled / Owner().LocalPosition().y), 360.0f);
    Owner().SetLocalEulerAngles(kRight * degrees_);
}
