#pragma once

#include "factory/scene/BaseObjectCom.h"
#include "framework/ui/Subscriptions.h"

class Particles;
class QuellanManagerCom;
class SuperMarketModel;
class SupermarketForkliftCom;

/// The supermarket's plot: vacant, a building site, or the shop. A tap opens the panel that goes with it.
class SupermarketCom final : public BaseObjectCom {
public:
    void Init(std::shared_ptr<SuperMarketModel> model);
    void OnClick() override;

    Ref<SupermarketForkliftCom> forkliftCom;
    Ref<QuellanManagerCom> SMManager;
    /// Shown until it is built, and from then on.
    std::vector<Ref<SceneObject>> Lock, UnLock;

    QUELLAN_FIELDS(forkliftCom, SMManager, Lock, UnLock, unlockEff_, unlockSignal_, unlockBuild_);

private:
    void OnDestroy() override { subscriptions_.Release(); }

    void UpdateSupermarketInfo();
    bool CanBuild() const;

    Ref<Particles> unlockEff_;
    /// Its first child says that the build can start, its second that it cannot yet.
    Ref<SceneObject> unlockSignal_;
    Ref<SceneObject> unlockBuild_;
    std::shared_ptr<SuperMarketModel> superMarketModel_;
    Subscriptions subscriptions_;
};
