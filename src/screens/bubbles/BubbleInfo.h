#pragma once

#include "engine/scene/SceneObject.h"

QUELLAN_ENUM(BubbleType, Progress, Upgrade, ADReward, UpgradePlugin, CanUnlock, Progress_Village);

/// TODO(unbuilt): a request for a bubble over a scene object. Only what the player model uses is here.
struct BubbleInfo {
    BubbleType BType = BubbleType::Progress;
    Ref<SceneObject> Target;
    int RubbleId = 0;
    Vec3 Offset{0};
};
