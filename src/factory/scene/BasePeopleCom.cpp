/*
 * Walks a person with the navigation agent and polls for the arrival. The walk is one routine,
 * which plays the clips and calls back at the end.
 */
#include "factory/scene/BasePeopleCom.h"

#include "engine/motion/Animation.h"
#include "engine/motion/NavAgent.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/math/Planar.h"

QUELLAN_COMPONENT(BasePeopleCom);

namespace {
constexpr float kArrivalDistance = 0.2f;
constexpr float kArrivalPollSeconds = 0.1f;
}  // namespace

void BasePeopleCom::MoveTo(Vec3 position, Action callback) {
    if (DistanceXZ(Owner().Position(), position) <= kArrivalDistance) return;
    // A walk that is cut short here does not call back.
    walk_.Stop();
    walk_ = Routine::Start(Walk(position, std::move(callback)));
}

void BasePeopleCom::Idle() { ChangeState<BasePeopleIdleState>(*this); }

bool BasePeopleCom::IsIdle() const { return IsInState<BasePeopleIdleState>() && agent->Velocity() == Vec3(0); }

void BasePeopleCom::Play(std::string_view clip) {
    if (anim) anim->Play(clip);
}

void BasePeopleCom::SetAgentEnable(bool enable) {
    if (agent) agent->SetEnabled(enable);
}

Routine BasePeopleCom::Walk(Vec3 position, Action callback) {
    Play("move");
    SetAgentEnable(true);
    agent->SetDestination(position);
    // Height does not count: the walk ends within 0.2 of the goal in the plane.
    while (DistanceXZ(Owner().Position(), agent->Destination()) > kArrivalDistance)
        co_await RealSeconds(kArrivalPollSeconds);
    Play("idle");
    // Closes the gap that the arrival distance leaves, before the callback runs.
    Owner().SetPosition(position);
    callback();
}
