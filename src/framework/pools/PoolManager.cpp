/*
 * Files pools by name and passes calls on to the right one. `Despawn` and `HasSpawned` look the
 * pool up by the member's own name, so a member must keep the name that its pool gave it.
 */
#include "framework/pools/PoolManager.h"

#include "engine/core/Log.h"

void PoolManager::AddPool(const std::string& name, const Ref<SceneObject>& original, int max) {
    // A name that is taken keeps its first pool, with that pool's original and limit.
    if (!pools_.try_emplace(name, name, original, max).second) Log::Error("Pool with same name!");
}

Ref<SceneObject> PoolManager::Spawn(const std::string& name) {
    if (!HasPool(name)) throw std::logic_error("You Must AddPool First!");
    return pools_.at(name).Spawn();
}

void PoolManager::Despawn(const Ref<SceneObject>& member) {
    if (!HasPool(member->Name())) throw std::logic_error("No pool found!");
    pools_.at(member->Name()).Despawn(member);
}

bool PoolManager::HasSpawned(const Ref<SceneObject>& member) const {
    return HasPool(member->Name()) && pools_.at(member->Name()).HasSpawned(member);
}

void PoolManager::Dispose(const std::string& name) {
    if (HasPool(name)) pools_.at(name).Dispose();
}

void PoolManager::Dispose() {
    for (auto& [name, pool] : pools_) pool.Dispose();
}
