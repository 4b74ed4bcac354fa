#pragma once

#include <map>

#include "framework/pools/GameObjectPool.h"
#include "framework/services/Singleton.h"

inline namespace CFramework {

/// Every pool of scene objects, by name.
class PoolManager final : public Singleton<PoolManager> {
public:
    /// `original` must outlive the scenes that use the pool.
    void AddPool(const std::string& name, const Ref<SceneObject>& original, int max = GameObjectPool::kUnlimited);
    bool HasPool(const std::string& name) const { return pools_.contains(name); }

    // These two throw when there is no such pool.
    Ref<SceneObject> Spawn(const std::string& name);
    void Despawn(const Ref<SceneObject>& member);
    bool HasSpawned(const Ref<SceneObject>& member) const;

    // A disposed pool stays, empty.
    void Dispose(const std::string& name);
    void Dispose();

private:
    std::map<std::string, GameObjectPool> pools_;
};

}  // namespace CFramework
