/*
 * Gives each direct child its own random local rotation, with the three angles drawn separately
 * between -180 and 180.
 */
#include "framework/effects/RandomAngle.h"

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(RandomAngle);

void RandomAngle::Rotate() {
    const auto angle = [] { return Random::Range(-180.0f, 180.0f); };
    for (const auto& child : Owner().Children()) child->SetLocalEulerAngles({angle(), angle(), angle()});
}
