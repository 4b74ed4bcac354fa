#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/fsm/BaseState.h"

class HarvesterCom;
class QuellanFieldCom;
class Spline;
class TransportTruckCom;

// A state owns the callbacks of its pending steps, so they end with it.

/// Takes the transport loop to the field with the fewest trucks, and drives into it.
class TransportTruckFindFreeFieldState final : public BaseState {
public:
    explicit TransportTruckFindFreeFieldState(TransportTruckCom& truck) : truck_(truck) {}
    void Enter() override;

private:
    void ChooseField();
    void OnLoopPoint(int index);
    void OnEnterRoutePoint(int index);

    TransportTruckCom& truck_;
    Ref<QuellanFieldCom> targetField_;
};

/// Drives along one line, and fills while it is beside the harvester.
class TransportTruckChasingState final : public BaseState {
public:
    TransportTruckChasingState(TransportTruckCom& truck, int lineId);
    void Enter() override;

private:
    bool IsHarvester(const SceneObject& body) const;
    void OnContact(SceneObject& body);
    void OnContactEnd(SceneObject& body);
    void CheckHarvester();
    void SpeedUp();
    void OnReachPoint(int index);

    TransportTruckCom& truck_;
    Ref<HarvesterCom> targetHarvester_;
    int lineId_;
    bool isFinished_ = false;
};

/// Leaves the field by the exit route at the end of its last line.
class TransportTruckGoOutFieldState final : public BaseState {
public:
    TransportTruckGoOutFieldState(TransportTruckCom& truck, int lastLineId);
    void Enter() override;

private:
    void JoinExitRoute(int point);
    void OnReachPoint(int index);

    TransportTruckCom& truck_;
    Ref<Spline> exitSpline_;
};

/// Takes the transport loop to the centre machine and tips the load.
class TransportTruckUnloadQuellanState final : public BaseState {
public:
    TransportTruckUnloadQuellanState(TransportTruckCom& truck, int enterPoint)
        : truck_(truck), enterPoint_(enterPoint) {}
    void Enter() override;

private:
    void OnReachPoint(int index);
    void Tip();
    void OnAnimEvent(const std::string& text);

    TransportTruckCom& truck_;
    int enterPoint_;
};
