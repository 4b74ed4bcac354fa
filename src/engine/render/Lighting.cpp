/*
 * Picks the scene's daylight: the last enabled light visited wins, and with none enabled the
 * defaults stand.
 */
#include "engine/render/Lighting.h"

#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(Lighting);

Daylight Lighting::Current() {
    Daylight current;
    ForEach([&](const Daylight& light) { current = light; });
    return current;
}

void Lighting::OnLoaded() {
    // `ShadowMap::Aim` divides by this height to lay shadows on the ground.
    if (sun.y <= 0) throw std::invalid_argument("the sun must be above the horizon");
}
