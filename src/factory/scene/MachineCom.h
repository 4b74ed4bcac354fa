#pragma once

#include <optional>

#include "data/Kinds.h"
#include "factory/scene/BaseObjectCom.h"
#include "factory/scene/TimeByState.h"
#include "framework/events/Payload.h"

class BaseMachineCom;
class BasePileCom;
class MachineModel;
class ManagerModel;
class Particles;
class QuellanManagerCom;
class WorkerCom;

/// Where a station's time goes. While its machine runs a cycle: the enter clip, the work loop and the exit clip. While
/// it stands, what its worker is about: fetching the next case, handing it in (waiting to, bringing it or dropping it),
/// or finding no case to fetch.
QUELLAN_ENUM(MachineState, Locked, Entering, Working, Leaving, Fetching, HandingIn, Starved, NoWorker);

/// A washing, cutting, frying or packing station: the look of its speed stage, its piles, workers and manager, its
/// sign while it is locked, and the money that it makes.
class MachineCom final : public BaseObjectCom {
public:
    void Init(std::shared_ptr<MachineModel> machineModel, bool canUnlock);
    /// -1 while it has no model.
    int GetId() const;
    void ActiveMesh(int index);
    void RefreshUnlock();
    bool IsWorking() const;
    float GetFullDuration() const;
    void OnClick() override;

    /// Where its time has gone and what it has made since the scene began, for tools; never saved. A case that finds
    /// the middle pile full is lost, though paid.
    struct Tally {
        TimeByState<MachineState> time;
        int casesMade = 0;
        int casesLost = 0;
    };
    const Tally& GetTally() const { return tally_; }

    std::shared_ptr<MachineModel> model;
    eMachineType machineType = eMachineType::None;
    /// Only a cutter has a pile of its own in front; the others take from the station before them.
    Ref<BasePileCom> inPile;
    /// Products land on the middle pile, and the second worker carries them to the out pile.
    Ref<BasePileCom> middlePile, outPile;
    Ref<QuellanManagerCom> managerCom;

    QUELLAN_FIELDS(machineType, inPile, middlePile, outPile, managerCom, machineMeshs_, worker_, transportWorker_,
                   upgradeEff_, speedEvolveEff_, unlockEff_, accEff_, unlockSignal_, vacantPlot_, classifications_);

private:
    void OnUpdate() override;
    void OnDestroy() override { RemoveBubble(); }

    void Listen();
    bool IsAboutMe(const Payload& payload) const;
    void OnSpeedLvChange(const Payload& payload);
    void OnIncomeLvChange(const Payload& payload);
    void OnUnlockManager(const Payload& payload);
    void OnCanSpeedEvolve(const Payload& payload) { canspeedEvolve_ = payload.Get<bool>(0); }

    void OnCycleStart();
    void OnProduct();
    MachineState StateNow() const;
    void RemoveBubble();

    void CheckIfUnlockManagerByManagerModel(const std::shared_ptr<ManagerModel>& manager);
    void RefreshManager();
    void RefreshSign();
    void RefreshDecorations();
    void RefreshSpeed();
    void ApplyAcceleration();
    void ApplyColour();
    void PlayUpgrade(const Ref<Particles>& effect);

    std::vector<Ref<BaseMachineCom>> machineMeshs_;
    Ref<BaseMachineCom> currentMesh_;
    Ref<WorkerCom> worker_, transportWorker_;
    Ref<Particles> upgradeEff_, speedEvolveEff_, unlockEff_, accEff_;
    /// Its first child shows when the station can be built, its second until then.
    Ref<SceneObject> unlockSignal_;
    /// Stands in its place in a chapter where it cannot be built.
    Ref<SceneObject> vacantPlot_;
    /// Decorations that come part of the way through each stage.
    std::vector<Ref<SceneObject>> classifications_;

    bool canUnlockInThisChapter_ = false;
    bool canspeedEvolve_ = false;
    std::optional<int> lastBubbleId_;
    /// 1 unless an acceleration runs.
    float accSpeed_ = 1;
    std::optional<double> accEndTime_;
    Tally tally_;
};
