#pragma once

#include "engine/scene/Component.h"
#include "framework/events/Payload.h"

class AnimCom;
class BasePileCom;
class CenterMachineModel;
class Particles;
class QuellanFieldCom;
class Spline;
class Template;
class TransportTruckCom;
class TransportTruckModel;

/// The hub between the fields and the hall. It makes the trucks, sends each to a field, and turns every load into
/// cases and money.
class CenterMachineCom final : public Component {
public:
    /// The control point of the transport loop at which trucks tip.
    static constexpr int TRANSPORT_TRUCK_UNLOAD_POS_ID = 7;

    static inline Ref<CenterMachineCom> inst;

    void Init(std::shared_ptr<CenterMachineModel> machineModel) { model = std::move(machineModel); }
    /// Restores the saved counts of its piles.
    void InitNum();
    Ref<TransportTruckCom> AddNewTruck(std::shared_ptr<TransportTruckModel> truckModel);

    /// One of the unlocked fields with the fewest trucks, which now counts one more. Empty when all are locked.
    Ref<QuellanFieldCom> GetLessestTruckField();
    /// The control point at which trucks leave the transport loop for that field.
    int GetSplineExitIdByField(const Ref<QuellanFieldCom>& field) const;
    /// The nearest control point of the transport loop.
    int GetMostNearPointOnSpline(Vec3 position) const;
    bool IsPlayingLadderAnim() const;

    /// Sends out `num` cases, one every half second of real time, then pays.
    Routine AddQuellanCases(int num);
    void OnClick() override;
    /// The yard's piles, where new cases go.
    const std::vector<Ref<BasePileCom>>& GetCasePiles() const { return quellanCasePiles_; }

    std::shared_ptr<CenterMachineModel> model;
    Ref<Spline> transportSpline;
    std::vector<Ref<QuellanFieldCom>> fields;
    std::vector<Ref<TransportTruckCom>> transPortTrucks;
    /// What it has made and paid for since the scene began, for tools; never saved.
    int casesSent = 0;
    int loadsPaid = 0;

    QUELLAN_FIELDS(transportSpline, fields, newTransportOutSpline_, newQuellanCaseOutSpline_, quellanCaseTemplate_,
                   transportTruckTemplate_, quellanCasePiles_, quellanCasePiles2_, quellanPhysicAnim_,
                   quellanLadderAnim_, stickEff_, quellanOnLadder_);

private:
    void OnCreate() override { inst = this; }
    void OnStart() override;
    void OnUpdate() override;

    void OnTruckUnlocked(const Payload& payload);
    void OnTruckUnload();
    void OnLadderEvent(const std::string& text);
    void DropCrop();
    void OnCropFallen(SceneObject& crop);
    void AddQuellanCase();
    void OnCaseArrived(SceneObject& box);

    /// A new truck appears at point 0 and joins the traffic at point 1.
    Ref<Spline> newTransportOutSpline_;
    Ref<Spline> newQuellanCaseOutSpline_;
    const Template* quellanCaseTemplate_ = nullptr;
    const Template* transportTruckTemplate_ = nullptr;
    /// Where new cases go.
    std::vector<Ref<BasePileCom>> quellanCasePiles_;
    /// The piles whose counts its record keeps, in the order of their `PileIndex`.
    std::vector<Ref<BasePileCom>> quellanCasePiles2_;
    /// The falling crop, copied for each load.
    Ref<AnimCom> quellanPhysicAnim_;
    Ref<AnimCom> quellanLadderAnim_;
    Ref<Particles> stickEff_;
    Ref<SceneObject> quellanOnLadder_;

    std::vector<Ref<TransportTruckCom>> readyToGoOutTransportTrucks_;
    double lastTruckGoOutTime_ = 0;
    double ladderBusyUntil_ = 0;
    int loadsOnLadder_ = 0;
    int stickEffCounter_ = 0;
};
