#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"
#include "player/PropTypes.h"

class SkillModel;

QUELLAN_ENUM(BubbleType, Progress, Upgrade, ADReward, UpgradePlugin, CanUnlock, Progress_Village);

/// A request for a bubble over a scene object. Raise it, by value, with `Events::OnAddBubble`; an `UpgradePlugin` has
/// its multiplier, a float, as a second value. `OnDestroyBubble` with the id takes the bubble away.
struct BubbleInfo {
    BubbleType BType = BubbleType::Progress;
    Ref<SceneObject> Target;
    /// Seconds for a ring to fill.
    float Duration = 0;
    /// No two bubbles share one. Machines' hints use the machine's id and fields' hints -(index + 1); any other takes
    /// one from `MainPanel::GetRubbleId`.
    int RubbleId = 0;
    /// From the target, in the world.
    Vec3 Offset{0};
    /// What an `ADReward` offers.
    PropPtr Prop;

    // For a village ring.

    /// Seconds that have already passed.
    float StartTime = 0;
    /// Collects the income.
    Action cb;
    /// Shown when the ring is full.
    std::string Income;
    /// Above level 1 it collects without a tap.
    std::shared_ptr<SkillModel> AutoSkill;
};
