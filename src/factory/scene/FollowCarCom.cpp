/*
 * Drags its object behind a target each frame, turning it first.
 */
#include "factory/scene/FollowCarCom.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/utils/Extend.h"
#include "framework/utils/SceneObjectExtension.h"

QUELLAN_COMPONENT(FollowCarCom);

void FollowCarCom::OnUpdate() {
    constexpr float kTurnShare = 0.5f;
    if (!targetTrans) return;
    const Vec3 target = targetTrans->Position();
    const Vec3 position = Owner().Position();
    LookAtXZLerp(Owner(), target, kTurnShare);
    // Only x and z follow: target at x 10, follower at 4, distance 2 gives x 8.
    Owner().SetPosition(WithY(target + Normalized(position - target) * distance, position.y));
}
