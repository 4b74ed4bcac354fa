#pragma once

#include "factory/scene/BaseCarCom.h"

class AnimCom;
class QuellanFieldCom;
class TransportTruckModel;

/// Brings the crop from the fields to the centre machine: find a field, chase its harvester, leave, unload.
class TransportTruckCom final : public BaseCarCom {
public:
    static constexpr float NORMAL_SPEED = 7;

    void Init(std::shared_ptr<TransportTruckModel> truckModel) { model = std::move(truckModel); }
    int GetId() const;

    void FindFreeFieldAndGo();
    /// Drives to the start of a line and chases there.
    void SetFieldAndGoToEnterPos(const Ref<QuellanFieldCom>& field, int lineId);
    /// For the line that the harvester is on now.
    void SetFieldAndGoToEnterPos(const Ref<QuellanFieldCom>& field);
    void ChasingHarvester(int lineId);
    void GoToUnloadQuellan(int lastLineId);
    void UnloadQuellans(int loopPoint);

    void SetPercent(float percent);
    float GetPercent() const { return percent_; }
    bool IsQuellanFull() const { return percent_ >= 1; }
    void PlayUnloadAnim();

    float GetNormalSpeed() const override { return NORMAL_SPEED; }
    void OnReachPoint(int index) override { onReachPointCb(index); }
    void OnClick() override;

    std::shared_ptr<TransportTruckModel> model;
    Ref<QuellanFieldCom> currentField;
    /// The line of its last chase. On a line, trucks wait only for those that share it.
    int currentFieldLineId = 0;
    Ref<AnimCom> animCom;

    // These belong to the current state.
    Callback<SceneObject&> onColliderStayCb, onColliderExitCb;
    Callback<int> onReachPointCb;

    QUELLAN_DERIVED_FIELDS(BaseCarCom, animCom, bocketQuellans_, followCar_);

private:
    void OnStart() override;
    void OnUpdate() override;
    /// Away from the lines, it queues behind whichever truck is in its way.
    void KeepDistance();
    bool GivesWayTo(const TransportTruckCom& other) const;
    void OnContact(SceneObject& body);
    void OnContactEnd(SceneObject& body);

    /// The load that shows.
    Ref<SceneObject> bocketQuellans_;
    /// Optional: a trailer.
    Ref<SceneObject> followCar_;
    float percent_ = 0;
    bool isQueueing_ = false;
    float secondsBlocked_ = 0;
};

/// The depot: a tap on it opens the trucks' page.
class TransportTruckClickerCom final : public Component {
public:
    void OnClick() override;
};
