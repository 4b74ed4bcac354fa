#pragma once

#include "factory/scene/BaseObjectCom.h"
#include "framework/ui/Subscriptions.h"

class Particles;
class WorkShopModel;

/// The workshop's plot: vacant, a building site, or the workshop. A tap opens the panel that goes with it.
class WorkShopCom final : public BaseObjectCom {
public:
    void Init(std::shared_ptr<WorkShopModel> model);
    void OnClick() override;

    /// Shown until it is built, and from then on.
    std::vector<Ref<SceneObject>> Lock, UnLock;

    QUELLAN_FIELDS(Lock, UnLock, unlockEff_, unlockSignal_, unlockBuild_);

private:
    void OnDestroy() override { subscriptions_.Release(); }

    void UpdateInfo();

    Ref<Particles> unlockEff_;
    /// Its first child says that the build can start, its second that it cannot yet.
    Ref<SceneObject> unlockSignal_;
    Ref<SceneObject> unlockBuild_;
    std::shared_ptr<WorkShopModel> workShopMode_;
    Subscriptions subscriptions_;
};
