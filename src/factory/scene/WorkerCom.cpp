/*
 * Gives a worker its orders and its speeds, while the idle and work states decide what it does
 * next. Walking speed and clip speed both scale with the pace, so a hurried worker walks and
 * handles cases faster alike.
 */
#include "factory/scene/WorkerCom.h"

#include "engine/core/Clock.h"
#include "engine/motion/Animation.h"
#include "engine/motion/NavAgent.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/AnimCom.h"
#include "factory/scene/ProviderCom.h"
#include "factory/scene/WorkerStates.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"

QUELLAN_COMPONENT(WorkerCom);

WorkerCom::WorkerCom() {
    // A machine's worker hands it the next case as soon as it can, so it notices its arrival on the frame.
    arrivalPollSeconds = 0;
}

void WorkerCom::Idle() { ChangeState<WorkerIdleState>(*this); }

void WorkerCom::Work(const Ref<ProviderCom>& provider, const Ref<ReceiverCom>& receiver) {
    const auto trip = std::dynamic_pointer_cast<WorkerWorkState>(GetCurrentState());
    // A trip under way keeps its state and its progress, and only its two ends are exchanged.
    if (!trip) return ChangeState<WorkerWorkState>(*this, provider, receiver);
    trip->provider = provider;
    trip->receiver = receiver;
}

void WorkerCom::RefreshReceiver() {
    const auto trip = std::dynamic_pointer_cast<WorkerWorkState>(GetCurrentState());
    // Needs at least one receiver in the list, as at(0) throws on an empty one.
    if (trip && std::ranges::count(receivers, trip->receiver) == 0) trip->receiver = receivers.at(0);
}

void WorkerCom::SetSpeed(float factor, float seconds) {
    speedFactor_ = factor;
    speedUpEnd_ = Clock::Time() + seconds;
    if (agent) agent->speed = WalkingSpeed();
}

void WorkerCom::SetPace(float pace) {
    pace_ = pace;
    if (agent) agent->speed = WalkingSpeed();
}

void WorkerCom::MoveTo(Vec3 position, Action callback) {
    // Computed anew for every walk, which is how a speed-up that has run out wears off.
    if (agent) agent->speed = WalkingSpeed();
    Play(caseObj && caseObj->IsActiveSelf() ? carryMoveAnim : moveAnim);
    BasePersonCom::MoveTo(position, std::move(callback));
}

void WorkerCom::Play(std::string_view clip) {
    if (anim) anim->SetSpeed(clip, ClipSpeed());
    BasePersonCom::Play(clip);
}

float WorkerCom::SecondsTo(std::string_view clip, bool whole) const {
    if (!anim) return 0;
    // Multiplying by the current speed gives the time at normal speed: 1.2 seconds at speed 2 are
    // 2.4, which take 1.6 at a clip speed of 1.5.
    return (whole ? anim->Length(clip) : anim->SecondsTo(clip, clip) * anim->Speed(clip)) / ClipSpeed();
}

void WorkerCom::OnStart() {
    agent = GetComponent<NavAgent>();
    FindAnimation();
    birthPos = Owner().Position();
    birthRot = Owner().Rotation();
    Idle();
}

void WorkerCom::FindAnimation() {
    anim = Owner().GetComponentInChildren<Animation>();
    animCom = Owner().GetComponentInChildren<AnimCom>();
}

float WorkerCom::WalkingSpeed() const {
    constexpr float kWalkingSpeed = 4;
    // At pace 1.5 and factor 2 this is 12, and 6 once the speed-up ends.
    return kWalkingSpeed * pace_ * (Clock::Time() <= speedUpEnd_ ? speedFactor_ : 1);
}

float WorkerCom::ClipSpeed() const { return DataStatic::player->GetAnimSpeed() * pace_; }
