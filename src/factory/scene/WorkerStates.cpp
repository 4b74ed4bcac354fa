#include "factory/scene/WorkerStates.h"

#include "engine/core/Clock.h"
#include "engine/motion/Animation.h"
#include "factory/scene/AnimCom.h"
#include "factory/scene/BaseMachineCom.h"
#include "factory/scene/BasePileCom.h"
#include "factory/scene/Cases.h"
#include "factory/scene/WorkerCom.h"
#include "framework/math/Planar.h"
#include "framework/time/SupportBehavior.h"
#include "framework/utils/RandomUtils.h"
#include "framework/utils/SceneObjectExtension.h"

namespace {
constexpr float kRetrySeconds = 1;
/// How often a worker whose drop has come a moment early tries the machine again.
constexpr float kHandOverRetrySeconds = 1.0f / 60;
/// The most that a machine's worker hurries to keep up with it: enough for the farthest of a washer's piles at the
/// quickest case.
constexpr float kMostPace = 5;
/// How far from a pile's next slot a worker stands.
constexpr float kStopDistance = 1;
/// From a pile that holds more than this, a worker picks without stepping closer.
constexpr int kLowPile = 8;
constexpr float kAtHomeDistance = 1;
}  // namespace

void WorkerIdleState::Enter() {
    worker_.tasks.Set(WorkerTask::Resting);
    worker_.Play(worker_.idleAnim);
}

void WorkerIdleState::Execute() {
    if (Clock::Time() <= nextLook_ || worker_.receivers.empty()) return;
    nextLook_ = Clock::Time() + kRetrySeconds;
    RandomUtils::RandomForeach(worker_.providers, [this](const Ref<ProviderCom>& provider) {
        if (!provider->CanTake(1)) return false;
        worker_.Work(provider, RandomUtils::GetRand(worker_.receivers));
        return true;
    });
}

void WorkerWorkState::Enter() {
    worker_.tasks.Set(WorkerTask::Fetching);
    worker_.animCom->onAnimEvtCb = Bind(this, &WorkerWorkState::OnAnimEvent);
    worker_.SetPace(PaceOfTrip());
    worker_.MoveTo(provider->GetProvidePos()->Position(), Bind(this, &WorkerWorkState::ReachProvider));
}

void WorkerWorkState::OnAnimEvent(const std::string& text) {
    if (text.find(worker_.pickupAnim) != std::string::npos) {
        if (!provider->CanTake(1)) return Finish();
        provider->TakeAway(1, Bind(this, &WorkerWorkState::Carry));
    } else if (text.find(worker_.dropAnim) != std::string::npos) {
        HandOver();
    }
}

void WorkerWorkState::HandOver() {
    if (!receiver->CanReceive() && receiver.As<BaseMachineCom>())
        return SupportBehavior::AddCallbackAfter(kHandOverRetrySeconds, Bind(this, &WorkerWorkState::HandOver));
    worker_.caseObj->SetActive(false);
    receiver->Receive(1, worker_.Owner().Position() + kUp);
}

void WorkerWorkState::ReachProvider() {
    if (provider.As<BasePileCom>() && provider->CaseNum() <= kLowPile)
        return StepUpTo(*provider, &WorkerWorkState::PickUp);
    PickUp();
}

void WorkerWorkState::PickUp() {
    StandFacing(provider->GetNextCasePos());
    if (provider->CaseNum() > 0) {
        worker_.tasks.Set(WorkerTask::Fetching);
        return worker_.Play(worker_.pickupAnim);
    }
    worker_.tasks.Set(WorkerTask::WaitingForCases);
    worker_.Play(worker_.idleAnim);
    Retry(&WorkerWorkState::PickUp);
}

void WorkerWorkState::Carry(Vec3 from) {
    worker_.caseObj->SetActive(true);
    HopIntoPlace(worker_.caseObj, from);
    GoToReceiver();
}

void WorkerWorkState::GoToReceiver() {
    // A machine's worker waits at its mouth, to hand the next case in as it finishes the one before.
    if (receiver->CanReceive() || receiver.As<BaseMachineCom>()) {
        const bool waited = worker_.tasks.Current() == WorkerTask::WaitingForRoom;
        worker_.tasks.Set(waited ? WorkerTask::Delivering : WorkerTask::Carrying);
        worker_.MoveTo(receiver->GetReceivePos()->Position(), Bind(this, &WorkerWorkState::ReachReceiver));
    } else if (DistanceXZ(worker_.Owner().Position(), worker_.birthPos) <= kAtHomeDistance) {
        WaitAtHome();
    } else {
        worker_.tasks.Set(WorkerTask::WaitingForRoom);
        worker_.MoveTo(worker_.birthPos, Bind(this, &WorkerWorkState::WaitAtHome));
    }
}

void WorkerWorkState::WaitAtHome() {
    worker_.tasks.Set(WorkerTask::WaitingForRoom);
    StandFacing(receiver->GetReceivePos()->Position());
    worker_.Play(worker_.takeIdleAnim);
    Retry(&WorkerWorkState::GoToReceiver);
}

void WorkerWorkState::ReachReceiver() {
    const Ref<BaseMachineCom> machine = receiver.As<BaseMachineCom>();
    if (!machine) return StepUpTo(*receiver, &WorkerWorkState::Drop);
    // The drop is timed so that the case lands as the machine comes free.
    const float wait = machine->GetSecondsLeft() - worker_.SecondsTo(worker_.dropAnim);
    if (wait <= 0) return Drop();
    worker_.tasks.Set(WorkerTask::WaitingForRoom);
    worker_.SetAgentEnable(false);
    worker_.Owner().SetRotation(receiver->GetReceivePos()->Rotation());
    worker_.Play(worker_.takeIdleAnim);
    SupportBehavior::AddCallbackAfter(std::min(wait, kRetrySeconds), Bind(this, &WorkerWorkState::ReachReceiver));
}

void WorkerWorkState::Drop() {
    worker_.tasks.Set(WorkerTask::Dropping);
    worker_.SetAgentEnable(false);
    worker_.Owner().SetRotation(receiver->GetReceivePos()->Rotation());
    worker_.Play(worker_.dropAnim);
    // The clip plays at the worker's pace, and so is over the sooner.
    SupportBehavior::AddCallbackAfter(worker_.SecondsTo(worker_.dropAnim, true), Bind(this, &WorkerWorkState::Finish));
}

void WorkerWorkState::Finish() {
    if (worker_.caseObj->IsActiveSelf())
        return SupportBehavior::AddCallbackAfter(kHandOverRetrySeconds, Bind(this, &WorkerWorkState::Finish));
    if (provider->CanTake(1)) return worker_.Idle();
    worker_.tasks.Set(WorkerTask::Returning);
    worker_.MoveTo(worker_.birthPos, Bind(this, &WorkerWorkState::Rest));
}

void WorkerWorkState::Rest() {
    worker_.SetAgentEnable(false);
    worker_.Owner().SetPosition(worker_.birthPos);
    worker_.Owner().SetRotation(worker_.birthRot);
    worker_.Idle();
}

float WorkerWorkState::PaceOfTrip() const {
    const Ref<BaseMachineCom> machine = receiver.As<BaseMachineCom>();
    if (!machine) return 1;
    // From one case handed in to the next: the rest of the drop, the walks there and back, and the pick.
    const float walk = DistanceXZ(provider->GetProvidePos()->Position(), receiver->GetReceivePos()->Position());
    const float trip = 2 * walk / worker_.WalkingSpeed() + worker_.SecondsTo(worker_.dropAnim, true) +
                       worker_.SecondsTo(worker_.pickupAnim);
    return std::clamp(trip * worker_.Pace() / machine->GetFullSec(), 1.0f, kMostPace);
}

void WorkerWorkState::StepUpTo(const ReceiverCom& pile, Step next) {
    const Vec3 slot = pile.GetNextCasePos();
    worker_.MoveTo(slot + Normalized(worker_.Owner().Position() - slot) * kStopDistance, Bind(this, next));
}

void WorkerWorkState::StandFacing(Vec3 target) {
    worker_.SetAgentEnable(false);
    LookAtXZ(worker_.Owner(), target);
}

void WorkerWorkState::Retry(Step step) { SupportBehavior::AddCallbackAfter(kRetrySeconds, Bind(this, step)); }
