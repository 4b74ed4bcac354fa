#pragma once

#include "factory/scene/BaseObjectCom.h"
#include "framework/ui/Subscriptions.h"

class ManagerModel;
class Particles;
class VillageHouseModel;
class VillageManagerCom;

/// One house in the village's scene. It is absent until the yard has built it, then waits under a marker for a tap,
/// and from then on earns: it runs the income timer, keeps a ring over its roof, and pays when that is collected.
class VillageHouseCom final : public BaseObjectCom {
public:
    /// May be called again, which puts up a new ring.
    void Init(std::shared_ptr<VillageHouseModel> house);
    void OnClick() override;
    /// Pays one interval's income and starts the next.
    void GetReward();
    /// Fills the ring at once.
    void RewardComplete();

    std::shared_ptr<VillageHouseModel> model;

    Ref<SceneObject> House;
    /// Stands in the house's place until it is unlocked.
    Ref<SceneObject> Qipao;
    /// Optional.
    Ref<VillageManagerCom> HManager;
    Ref<Particles> UnlockEffect;
    /// The rate of the income timer.
    float Speed = 1;
    /// The ring's height above the ground.
    float OffsetY = 10;

    QUELLAN_FIELDS(House, Qipao, HManager, UnlockEffect, Speed, OffsetY);

private:
    void OnUpdate() override;
    void OnDestroy() override { subscriptions_.Release(); }

    void RefreshVillageHouseMesh();
    void ShowManager();
    void InitBubble();
    void Unlock();

    std::shared_ptr<ManagerModel> manager_;
    std::optional<int> lastBubbleId_;
    Subscriptions subscriptions_;
};
