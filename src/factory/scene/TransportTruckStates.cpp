/*
 * Runs the round of a transport truck as four states. A truck circles the transport loop until it
 * can turn off to a field, follows the harvester line by line while it fills, leaves by an exit
 * route and tips its load at the centre machine, then looks for a field again. The states move on
 * by calling the truck's own methods, and each installs its own handler in the shared
 * onReachPointCb, so the same report of a spline point means something different in each state.
 */
#include "factory/scene/TransportTruckStates.h"

#include "engine/core/Clock.h"
#include "engine/motion/Tween.h"
#include "factory/scene/AnimCom.h"
#include "factory/scene/CenterMachineCom.h"
#include "factory/scene/HarvesterCom.h"
#include "factory/scene/QuellanFieldCom.h"
#include "factory/scene/TransportTruckCom.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/time/SupportBehavior.h"

namespace {

constexpr float kSpeed = TransportTruckCom::NORMAL_SPEED;
constexpr float kFillingSpeed = 1;
constexpr float kRetrySeconds = 1;

CenterMachineCom& Center() { return *CenterMachineCom::inst; }

/// Drives straight to a control point of the transport loop and goes round from there.
void JoinLoop(TransportTruckCom& truck, int point, float speed, const Object* state, Callback<int> onReachPoint) {
    // The loop becomes the truck's spline only on arrival. Its position is set after the spline
    // because the point index refers to that spline.
    truck.MoveTo(Center().transportSpline->PointPosition(point), speed, Closure(state, [&truck, point, onReachPoint] {
                     truck.SetSpline(Center().transportSpline, kSpeed);
                     truck.SetToPos(point);
                     truck.SetControllerClamping(Clamping::Loop);
                     truck.onReachPointCb = onReachPoint;
                 }));
}

}  // namespace

void TransportTruckFindFreeFieldState::Enter() {
    ChooseField();
    const Callback<int> onLoopPoint = Bind(this, &TransportTruckFindFreeFieldState::OnLoopPoint);
    truck_.onReachPointCb = onLoopPoint;
    // A truck that is still on a spline, as after unloading, carries on along it with the new
    // handler. Only one without a spline has to drive to the loop first.
    if (truck_.GetCurrentSpline()) return;
    JoinLoop(truck_, Center().GetMostNearPointOnSpline(truck_.Owner().Position()), kSpeed, this, onLoopPoint);
}

void TransportTruckFindFreeFieldState::ChooseField() { targetField_ = Center().GetLessestTruckField(); }

void TransportTruckFindFreeFieldState::OnLoopPoint(int index) {
    // While every field is locked the truck goes round and round.
    if (!targetField_) ChooseField();
    // The truck can turn off only at its field's own exit point. If it has just passed that point,
    // it goes round once more.
    if (!targetField_ || index != Center().GetSplineExitIdByField(targetField_)) return;

    // The line is read here and not when the field was chosen, since the harvester may have
    // changed lines during the drive round.
    const Ref<Spline> route = targetField_->GetNearestEnterSplineByLineId(targetField_->harvester->currentLineId);
    truck_.onReachPointCb = Bind(this, &TransportTruckFindFreeFieldState::OnEnterRoutePoint);
    truck_.MoveTo(route->PointPosition(0), kSpeed, Closure(this, [this, route] { truck_.SetSpline(route, kSpeed); }));
}

void TransportTruckFindFreeFieldState::OnEnterRoutePoint(int index) {
    // Indices start at 0, so a route of 5 points ends at index 4.
    if (index + 1 == truck_.GetPointNum()) truck_.SetFieldAndGoToEnterPos(targetField_);
}

// Reads the harvester through currentField, which must therefore be set before this state is
// built.
TransportTruckChasingState::TransportTruckChasingState(TransportTruckCom& truck, int lineId)
    : truck_(truck), targetHarvester_(truck.currentField->harvester), lineId_(lineId) {
    truck.currentFieldLineId = lineId;
}

void TransportTruckChasingState::Enter() {
    Tween::KillAll(&truck_.Owner());
    truck_.onColliderStayCb = Bind(this, &TransportTruckChasingState::OnContact);
    truck_.onColliderExitCb = Bind(this, &TransportTruckChasingState::OnContactEnd);
    truck_.onReachPointCb = Bind(this, &TransportTruckChasingState::OnReachPoint);
    truck_.SetSpline(truck_.currentField->GetSplineById(lineId_), kSpeed);
}

bool TransportTruckChasingState::IsHarvester(const SceneObject& body) const {
    // The spout is compared, not the harvester's body, so touching another part of it does not
    // count. Without a harvester nothing matches.
    return targetHarvester_ && &body == targetHarvester_->spout.Get();
}

void TransportTruckChasingState::OnContact(SceneObject& body) {
    if (isFinished_ || !IsHarvester(body) || targetHarvester_->currentLineId != lineId_) return;

    if (!targetHarvester_->isOnQuellanLine) {
        const Action check = Bind(this, &TransportTruckChasingState::CheckHarvester);
        truck_.SetSpeed(kFillingSpeed);
        // Contacts repeat while the bodies touch, so the pending check is removed before a new one
        // is added. One check waits at a time, and it runs a second after the last such contact.
        SupportBehavior::StaticRemoveCb(check);
        SupportBehavior::AddCallbackAfter(kRetrySeconds, check);
    } else if (truck_.IsQuellanFull()) {
        // Further contacts are ignored from here on, but the truck still drives to the end of the
        // line before it leaves to unload.
        isFinished_ = true;
        targetHarvester_->OnFinishLoad();
        targetHarvester_->currentTruck = nullptr;
        SupportBehavior::AddCallbackAfter(kRetrySeconds, Bind(this, &TransportTruckChasingState::SpeedUp));
    } else {
        // Fills by elapsed time: with a fill time of 10 seconds and frames of 0.02, a contact adds
        // 0.002, so 500 of them fill an empty truck.
        truck_.SetPercent(truck_.GetPercent() + Clock::DeltaTime() / targetHarvester_->GetFillSec());
        truck_.SetSpeed(kFillingSpeed);
        targetHarvester_->currentTruck = &truck_;
    }
}

void TransportTruckChasingState::OnContactEnd(SceneObject& body) {
    if (IsHarvester(body)) SpeedUp();
}

void TransportTruckChasingState::CheckHarvester() {
    if (isFinished_) return;
    if (targetHarvester_->isOnQuellanLine) return SpeedUp();
    SupportBehavior::AddCallbackAfter(kRetrySeconds, Bind(this, &TransportTruckChasingState::CheckHarvester));
}

void TransportTruckChasingState::SpeedUp() { truck_.SetSpeed(kSpeed); }

void TransportTruckChasingState::OnReachPoint(int index) {
    if (index + 1 != truck_.GetPointNum()) return;
    if (isFinished_) return truck_.GoToUnloadQuellan(lineId_);
    truck_.SetFieldAndGoToEnterPos(truck_.currentField, (lineId_ + 1) % QuellanFieldCom::kLineCount);
}

// The exit route is fetched now and kept, because currentField is emptied before the truck has
// driven along it.
TransportTruckGoOutFieldState::TransportTruckGoOutFieldState(TransportTruckCom& truck, int lastLineId)
    : truck_(truck), exitSpline_(truck.currentField->GetNearestExitSplineByLineId(lastLineId)) {}

void TransportTruckGoOutFieldState::Enter() {
    const int point = exitSpline_->NearestPoint(truck_.Owner().Position());
    truck_.onReachPointCb = Bind(this, &TransportTruckGoOutFieldState::OnReachPoint);
    truck_.MoveTo(exitSpline_->PointPosition(point), kSpeed, Closure(this, [this, point] { JoinExitRoute(point); }));
}

void TransportTruckGoOutFieldState::JoinExitRoute(int point) {
    // The truck counts as one of the field's until it reaches the exit route. The exchange empties
    // currentField and unregisters the truck in one step.
    std::exchange(truck_.currentField, nullptr)->UnRegisterTruck();
    truck_.SetSpline(exitSpline_, kSpeed);
    truck_.SetToPos(point);
    // The nearest point may already be the last of the route, so the joining point is checked at
    // once.
    OnReachPoint(point);
}

void TransportTruckGoOutFieldState::OnReachPoint(int index) {
    if (index + 1 == exitSpline_->PointCount())
        truck_.UnloadQuellans(Center().GetMostNearPointOnSpline(truck_.Owner().Position()));
}

void TransportTruckUnloadQuellanState::Enter() {
    // A truck that stands still tries again every second and joins the loop only once it is
    // moving.
    if (truck_.GetCurrentSpeed() == 0)
        return SupportBehavior::AddCallbackAfter(kRetrySeconds, Bind(this, &BaseState::Enter));
    JoinLoop(truck_, enterPoint_, kSpeed, this, Bind(this, &TransportTruckUnloadQuellanState::OnReachPoint));
}

void TransportTruckUnloadQuellanState::OnReachPoint(int index) {
    if (index != CenterMachineCom::TRANSPORT_TRUCK_UNLOAD_POS_ID) return;
    // Paused as well as stopped: a front check that finds the way free would otherwise drive it off half tipped.
    truck_.PauseSpline();
    truck_.SetSpeed(0);
    truck_.animCom->onAnimEvtCb = Bind(this, &TransportTruckUnloadQuellanState::OnAnimEvent);
    Tip();
}

void TransportTruckUnloadQuellanState::Tip() {
    // Tipping waits until the ladder animation is over, with a look every second.
    if (!Center().IsPlayingLadderAnim()) return truck_.PlayUnloadAnim();
    SupportBehavior::AddCallbackAfter(kRetrySeconds, Bind(this, &TransportTruckUnloadQuellanState::Tip));
}

void TransportTruckUnloadQuellanState::OnAnimEvent(const std::string& text) {
    constexpr float kUnloadSeconds = 2;
    if (text == "UnloadQuellanEvt") {
        truck_.SetPercent(0);
        EvtDispatcher::Trigger(Events::OnTruckUnloadQuellans, {Ref<TransportTruckCom>(&truck_), kUnloadSeconds});
    } else if (text == AnimCom::ANIM_END) {
        // Speed and spline are restored before the search starts, since the next state finds the
        // truck on its spline and does not set it moving itself.
        truck_.SetSpeed(kSpeed);
        truck_.PlaySpline();
        truck_.FindFreeFieldAndGo();
    }
}
