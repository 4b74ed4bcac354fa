/*
 * Moves a component through its life: RefreshRunning derives the wanted state from the flags and
 * the owner's activity, and calls OnEnable or OnDisable only when that differs from running_.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (created_) RefreshRunning();
}

void Component::DestroyComponent() { Scene::DestroyLater(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_->IsActive()) return {};
    hostsRoutines_ = true;
    return Routine::Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    if (std::exchange(hostsRoutines_, false)) Routine::StopAll(this);
}

void Component::RefreshRunning() {
    if (owner_->IsActive() && !created_ && !destroyed_) {
        // Set before the hook, so that a refresh from within OnCreate cannot create the component
        // twice.
        created_ = true;
        Guarded([&] { OnCreate(); });
    }
    if (!owner_->IsActive()) StopAllRoutines();

    const bool shouldRun = created_ && enabled_ && !destroyed_ && owner_->IsActive();
    if (std::exchange(running_, shouldRun) == shouldRun) return;
    if (shouldRun && !started_) Scene::StartLater(this);
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyHooks() {
    // With destroyed_ set first, the refresh runs OnDisable on a running component before
    // OnDestroy.
    if (std::exchange(destroyed_, true)) return;
    RefreshRunning();
    if (created_) Guarded([&] { OnDestroy(); });
}
