/*
 * Creates effects from pools that are filled on demand. The first request for a name makes an
 * inactive original from its template; after that CreateEffect spawns from the pool, and the
 * effect returns by its timer or through DestroyEffect.
 */
#include "framework/effects/EffectManager.h"

#include "engine/scene/Template.h"
#include "framework/effects/AutoDestroyCom.h"
#include "framework/pools/PoolManager.h"

void EffectManager::Dispose() { PoolManager::Inst().Dispose(); }

Ref<SceneObject> EffectManager::CreateEffect(const std::string& name, Vec3 position, bool autoDestroy, float seconds) {
    if (!PoolManager::Inst().HasPool(name)) AddPool(name);
    const Ref<SceneObject> effect = PoolManager::Inst().Spawn(name);
    effect->SetPosition(position);
    // Also set when the effect is to stay, because a reused object may still have a timer running.
    AutoDestroyCom::AutoDestroy(*effect, autoDestroy ? seconds : AutoDestroyCom::kNever);
    return effect;
}

void EffectManager::DestroyEffect(const Ref<SceneObject>& effect) {
    // The object's name is the key to its pool; an effect whose name has no pool is left as it is.
    if (PoolManager::Inst().HasPool(effect->Name())) PoolManager::Inst().Despawn(effect);
}

void EffectManager::AddPool(const std::string& name) {
    const Template* source = assetMgr_.LoadFromResource<Template>(eAssetType::Effect, name);
    if (!source) throw std::invalid_argument("There is no effect named " + name);
    if (!shelf_) {
        shelf_ = SceneObject::Create("EffectOriginals");
        // The originals have to outlast the scene in which their effect was first used, as their
        // pools do.
        shelf_->KeepAcrossScenes();
        shelf_->SetActive(false);
    }
    const Ref<SceneObject> original = source->Instantiate(shelf_);
    original->SetActive(false);
    PoolManager::Inst().AddPool(name, original);
}
