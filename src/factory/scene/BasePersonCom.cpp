/*
 * Sends a person to a goal and polls for the arrival through delayed callbacks. `arriveCb_` holds
 * a single callback, so a new walk replaces that of the last.
 */
#include "factory/scene/BasePersonCom.h"

#include "engine/motion/Animation.h"
#include "engine/motion/NavAgent.h"
#include "framework/math/Planar.h"
#include "framework/time/SupportBehavior.h"
#include "platform/CrashReports.h"

namespace {
constexpr float kStoppingDistance = 0.1f;
constexpr float kArrivalDistance = 1;
}  // namespace

void BasePersonCom::MoveTo(Vec3 position, Action callback) {
    if (!agent) return;
    try {
        agent->SetEnabled(true);
        agent->SetDestination(position);
    } catch (const std::exception& failure) {
        platform::Get<platform::CrashReports>().ReportNonFatal(failure.what());
        // The callback of a walk that could not start is not called.
        return;
    }
    agent->stoppingDistance = kStoppingDistance;
    arriveCb_ = std::move(callback);
    // Someone near the goal already is called back at once, inside MoveTo.
    CheckArrival();
}

void BasePersonCom::Play(std::string_view clip) {
    if (anim) anim->Play(clip);
}

void BasePersonCom::SetAgentEnable(bool enable) {
    if (agent) agent->SetEnabled(enable);
}

void BasePersonCom::CheckArrival() {
    const Action check = Bind(this, &BasePersonCom::CheckArrival);
    // A new MoveTo during a walk would otherwise leave two polls pending.
    SupportBehavior::StaticRemoveCb(check);
    // Within 1 unit counts as arrived, before the agent's own stopping distance of 0.1.
    if (DistanceXZ(Owner().Position(), agent->Destination()) > kArrivalDistance) {
        SupportBehavior::AddCallbackAfter(arrivalPollSeconds, check);
    } else {
        arriveCb_();
    }
}
