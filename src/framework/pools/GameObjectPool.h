#pragma once

#include "engine/scene/SceneObject.h"

inline namespace CFramework {

/// For a component that wants to know when its object leaves or rejoins its pool.
class PoolMember {
public:
    virtual void OnPoolSpawn() {}
    virtual void OnPoolUnSpawn() {}

protected:
    ~PoolMember() = default;
};

/// Copies of one object, kept for reuse. Each bears the pool's name, which is how it finds its way back.
class GameObjectPool {
public:
    static constexpr int kUnlimited = -1;

    GameObjectPool(std::string name, Ref<SceneObject> original, int max)
        : name_(std::move(name)), original_(std::move(original)), max_(max) {}

    /// An active member. A full pool hands out the one that has been in use the longest.
    Ref<SceneObject> Spawn();
    void Despawn(const Ref<SceneObject>& member);
    bool HasSpawned(const Ref<SceneObject>& member) const;
    /// Destroys every member.
    void Dispose();

private:
    using Members = std::vector<Ref<SceneObject>>;

    Ref<SceneObject> TakeOrCreate();

    std::string name_;
    Ref<SceneObject> original_;
    int max_;
    Members cachedObjects_;
    /// Oldest first.
    Members usingObjects_;
};

}  // namespace CFramework
