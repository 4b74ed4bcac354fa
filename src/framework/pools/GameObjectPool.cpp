/*
 * Keeps its members in two lists, in use and cached, and moves them between the two. `Spawn` gets
 * from `TakeOrCreate` a member that is in neither list and appends it to `usingObjects_`, which
 * keeps that list oldest first. `Despawn` moves it to the cache for the next `Spawn`.
 */
#include "framework/pools/GameObjectPool.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace {

bool Holds(const std::vector<Ref<SceneObject>>& members, const Ref<SceneObject>& member) {
    return std::ranges::find(members, member) != members.end();
}

Ref<SceneObject> TakeFirst(std::vector<Ref<SceneObject>>& members) {
    Ref<SceneObject> first = members.front();
    members.erase(members.begin());
    return first;
}

void Tell(const SceneObject& member, void (PoolMember::*notice)()) {
    for (const Ref<Component>& component : member.GetComponents<Component>()) {
        if (auto* listener = dynamic_cast<PoolMember*>(component.Get())) (listener->*notice)();
    }
}

}  // namespace

Ref<SceneObject> GameObjectPool::Spawn() {
    Ref<SceneObject> member = TakeOrCreate();
    usingObjects_.push_back(member);
    member->SetActive(true);
    Tell(*member, &PoolMember::OnPoolSpawn);
    return member;
}

void GameObjectPool::Despawn(const Ref<SceneObject>& member) {
    // A member that is already cached is not added again, since two entries would let two callers
    // spawn the same object. A stranger is logged and left active.
    if (std::erase(usingObjects_, member) > 0) {
        cachedObjects_.push_back(member);
        Tell(*member, &PoolMember::OnPoolUnSpawn);
    } else if (!Holds(cachedObjects_, member)) {
        return Log::Error("No found in pool!");
    }
    member->SetActive(false);
}

bool GameObjectPool::HasSpawned(const Ref<SceneObject>& member) const {
    return Holds(usingObjects_, member) || Holds(cachedObjects_, member);
}

void GameObjectPool::Dispose() {
    for (Members* members : {&usingObjects_, &cachedObjects_}) {
        for (const auto& member : std::exchange(*members, {})) {
            if (member) member->Destroy();
        }
    }
}

Ref<SceneObject> GameObjectPool::TakeOrCreate() {
    // A scene change destroys members without telling their pool.
    for (Members* members : {&usingObjects_, &cachedObjects_}) {
        std::erase_if(*members, [](const auto& member) { return !member || member->IsDestroyPending(); });
    }
    if (!cachedObjects_.empty()) return TakeFirst(cachedObjects_);

    // With `max_` 2 and A, B in use, the next spawn takes A, and `Spawn` appends it again, giving
    // B, A. A `max_` of 0 still creates the first member, because there is none to recycle.
    if (max_ != kUnlimited && !usingObjects_.empty() && std::ssize(usingObjects_) >= max_) {
        Ref<SceneObject> oldest = TakeFirst(usingObjects_);
        oldest->SetActive(false);
        return oldest;
    }
    Ref<SceneObject> created = original_->Clone();
    created->SetName(name_);
    return created;
}
