#include "framework/effects/AutoDestroyCom.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/pools/PoolManager.h"

QUELLAN_COMPONENT(AutoDestroyCom);

void AutoDestroyCom::AutoDestroy(SceneObject& object, float seconds) {
    const auto timer = object.GetOrAddComponent<AutoDestroyCom>();
    timer->duration = seconds;
    timer->Reset();
}

void AutoDestroyCom::Reset() { startTime_ = Clock::Time(); }

void AutoDestroyCom::OnUpdate() {
    if (duration < 0 || Clock::Time() - startTime_ <= duration) return;
    PoolManager& pools = PoolManager::Inst();
    if (!pools.HasPool(Owner().Name())) return Owner().Destroy();

    // Disarmed instead of removed: the pool may hand the object out again before this frame's removals are done.
    duration = kNever;
    if (pools.HasSpawned(OwnerRef())) {
        pools.Despawn(OwnerRef());
    } else {
        Owner().SetActive(false);
    }
}
