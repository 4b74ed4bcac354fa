/*
 * Compares, in each physics step, the moving colliders that overlap an enabled trigger with those
 * of the step before, and turns the difference into exit, enter and stay signals, exits first.
 */
#include "engine/motion/TriggerBox.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/motion/BoxCollider.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(TriggerBox);

namespace {
std::vector<TriggerBox*> enabledTriggers;
}

const bool TriggerBox::kDetecting = Loop::AddSystem(Phase::Physics, DetectAll);

void TriggerBox::DetectAll() {
    // A copy, since a listener may switch triggers on and off. None is freed before the frame ends.
    for (TriggerBox* trigger : std::vector(enabledTriggers)) {
        // An earlier listener in this same pass may have switched this trigger off.
        if (trigger->IsRunning()) Guarded([&] { trigger->Detect(); });
    }
}

void TriggerBox::OnEnable() { enabledTriggers.push_back(this); }

void TriggerBox::OnDisable() {
    std::erase(enabledTriggers, this);
    // Forgetting the contents means that whatever is still inside enters again when the trigger is
    // switched back on.
    inside_.clear();
}

void TriggerBox::Detect() {
    std::vector<Ref<BoxCollider>> now;
    for (BoxCollider* collider : BoxCollider::Moving()) {
        if (&collider->Owner() != &Owner() && Overlaps(*collider)) now.emplace_back(collider);
    }
    // Stored before any listener runs, so that if one disables the trigger, the clearing in
    // OnDisable() is not overwritten.
    const auto before = std::exchange(inside_, now);
    for (const auto& collider : before) {
        if (collider && std::ranges::count(now, collider) == 0) onExit(collider->Owner());
    }
    for (const auto& collider : now) {
        if (std::ranges::count(before, collider) == 0) onEnter(collider->Owner());
        onStay(collider->Owner());
    }
}
