#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/assets/IAssetManager.h"

inline namespace CFramework {

/// Pooled visual effects, by the name of their template.
class IEffectManager : public IMgr {
public:
    /// With `autoDestroy` the effect goes back to its pool after `seconds`. Throws when there is no such template.
    virtual Ref<SceneObject> CreateEffect(const std::string& name, Vec3 position, bool autoDestroy, float seconds) = 0;
    virtual void DestroyEffect(const Ref<SceneObject>& effect) = 0;
};

class EffectManager final : public IEffectManager {
public:
    explicit EffectManager(IAssetManager& assetMgr) : assetMgr_(assetMgr) {}

    bool IsInited() const override { return assetMgr_.IsInited(); }
    void Dispose() override;

    Ref<SceneObject> CreateEffect(const std::string& name, Vec3 position, bool autoDestroy, float seconds) override;
    void DestroyEffect(const Ref<SceneObject>& effect) override;

private:
    void AddPool(const std::string& name);

    IAssetManager& assetMgr_;
    /// The inactive parent of the pools' originals.
    Ref<SceneObject> shelf_;
};

}  // namespace CFramework
