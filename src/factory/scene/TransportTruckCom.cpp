/*
 * Moves a truck through its states and keeps it from running into others. Most public calls switch
 * state: finding a field, chasing the harvester, leaving the field, unloading. Outside the chase,
 * each update compares the truck with the centre machine's trucks and stops it for one that has
 * precedence; during the chase, trigger contacts take over.
 */
#include "factory/scene/TransportTruckCom.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/motion/TriggerBox.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/TransportTruckModel.h"
#include "factory/scene/AnimCom.h"
#include "factory/scene/CenterMachineCom.h"
#include "factory/scene/HarvesterCom.h"
#include "factory/scene/QuellanFieldCom.h"
#include "factory/scene/TransportTruckStates.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "screens/machines/WorkerPanel.h"

QUELLAN_COMPONENT(TransportTruckCom);
QUELLAN_COMPONENT(TransportTruckClickerCom);

int TransportTruckCom::GetId() const { return model->GetId(); }

void TransportTruckCom::FindFreeFieldAndGo() { ChangeState<TransportTruckFindFreeFieldState>(*this); }

void TransportTruckCom::SetFieldAndGoToEnterPos(const Ref<QuellanFieldCom>& field, int lineId) {
    currentField = field;
    // A line of -1 only records the field; the truck is not sent anywhere.
    if (lineId == -1) return;
    // The line is captured now, so on arrival the truck chases on this one even if the harvester
    // has moved on meanwhile.
    MoveTo(field->GetTransportTruckEnterPos(lineId), NORMAL_SPEED,
           Closure(this, [this, lineId] { ChasingHarvester(lineId); }));
}

void TransportTruckCom::SetFieldAndGoToEnterPos(const Ref<QuellanFieldCom>& field) {
    SetFieldAndGoToEnterPos(field, field->harvester->currentLineId);
}

void TransportTruckCom::ChasingHarvester(int lineId) { ChangeState<TransportTruckChasingState>(*this, lineId); }

void TransportTruckCom::GoToUnloadQuellan(int lastLineId) {
    ChangeState<TransportTruckGoOutFieldState>(*this, lastLineId);
}

void TransportTruckCom::UnloadQuellans(int loopPoint) {
    ChangeState<TransportTruckUnloadQuellanState>(*this, loopPoint);
}

void TransportTruckCom::SetPercent(float percent) {
    constexpr float kHiddenFill = 0.2f;
    percent_ = Clamp01(percent);
    // A load up to 0.2 is not shown, and above that the scale starts from 0: 0.7 gives 0.5, and a
    // full truck 0.8.
    bocketQuellans_->SetActive(percent_ > kHiddenFill);
    bocketQuellans_->SetLocalScale(Clamp01(percent_ - kHiddenFill));
}

void TransportTruckCom::PlayUnloadAnim() {
    animCom->Play("transporttruck_unloadquellan_anim", DataStatic::player->GetAnimSpeed());
}

void TransportTruckCom::OnClick() {
    Log::Info("OnClick transportTruck");
    WorkerPanel::AddPanelByStage(true, 0);
}

void TransportTruckCom::OnStart() {
    if (followCar_) followCar_->SetParent(Owner().Parent());
    SetPercent(0);
    const Ref<TriggerBox> trigger = Find<TriggerBox>("");
    trigger->onStay.Add(Bind(this, &TransportTruckCom::OnContact));
    trigger->onExit.Add(Bind(this, &TransportTruckCom::OnContactEnd));
}

void TransportTruckCom::OnUpdate() {
    BaseCarCom::OnUpdate();
    if (!IsInState<TransportTruckChasingState>()) KeepDistance();
}

void TransportTruckCom::KeepDistance() {
    // Trucks that block one another in a ring would stand for ever.
    constexpr float kPatienceSeconds = 8;
    const bool blocked = std::ranges::any_of(CenterMachineCom::inst->transPortTrucks,
                                             [this](const auto& other) { return GivesWayTo(*other); });
    // One frame with a free way resets the timer. While a jam lasts it keeps growing, so a truck
    // whose patience has run out does not stop again in the same jam.
    secondsBlocked_ = blocked ? secondsBlocked_ + Clock::DeltaTime() : 0;
    const bool waits = blocked && secondsBlocked_ < kPatienceSeconds;
    if (waits) {
        SetSpeed(0);
        Tween::PauseAll(&Owner());
    } else if (isQueueing_) {
        // Done once, on the change from waiting to moving, so that a speed set elsewhere is not
        // overwritten every frame.
        SetSpeed(NORMAL_SPEED);
        Tween::ResumeAll(&Owner());
    }
    isQueueing_ = waits;
}

bool TransportTruckCom::GivesWayTo(const TransportTruckCom& other) const {
    constexpr float kGap = 5.8f;
    /// Cosines: of the angle within which a truck is in the way, and beyond which it is oncoming.
    constexpr float kInTheWay = 0.6f;
    constexpr float kOncoming = -0.7f;
    const Vec3 offset = other.Owner().Position() - Owner().Position();
    if (&other == this || glm::length(offset) >= kGap) return false;
    // New trucks all start from one spot in the depot, and leave it in the order of their making.
    if (offset == Vec3(0)) return other.Owner().SiblingIndex() < Owner().SiblingIndex();

    const Vec3 heading = Owner().Forward();
    const Vec3 otherHeading = other.Owner().Forward();
    if (glm::dot(heading, otherHeading) < kOncoming) return false;
    // Where two meet at a junction, the one that has the other more squarely in front waits.
    const float inFront = glm::dot(Normalized(offset), heading);
    // Seen from the other truck the offset is reversed, hence the minus sign. If this truck sees
    // the other at 0.9 and is seen at 0.7, this one waits and the other does not; at equal values
    // neither does.
    return inFront > kInTheWay && inFront > -glm::dot(Normalized(offset), otherHeading);
}

void TransportTruckCom::OnContact(SceneObject& body) {
    if (isFrontHasCar || !IsInState<TransportTruckChasingState>()) return;
    const auto* other = body.ComponentPointer<TransportTruckCom>();
    // Only a truck ahead on the same field line takes this path; other bodies, trucks behind
    // included, go to the callback.
    if (other && other->currentFieldLineId == currentFieldLineId && IsAhead(body)) return CheckIfNoCarOnFrontThenGo();
    onColliderStayCb(body);
}

void TransportTruckCom::OnContactEnd(SceneObject& body) {
    // Cleared when any body leaves the trigger, whatever the truck's state.
    ignoreFrontCar = false;
    onColliderExitCb(body);
}

void TransportTruckClickerCom::OnClick() { WorkerPanel::AddPanelByStage(true, 0); }
