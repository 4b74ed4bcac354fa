/*
 * Moves a vehicle by spline or by tween and makes it give way. CheckIfNoCarOnFrontThenGo looks
 * ahead, stops or drives on, and books its own next look while the vehicle waits or ignores what
 * is ahead. Once the way is clear without forcing, the looks end until it is called again.
 */
#include "factory/scene/BaseCarCom.h"

#include "engine/motion/Physics.h"
#include "engine/motion/Tween.h"
#include "framework/math/Planar.h"
#include "framework/time/SupportBehavior.h"
#include "framework/utils/Extend.h"

namespace {
constexpr float kNormalSpeed = 3;
constexpr float kLongestTurnSeconds = 0.75f;
constexpr Vec3 kLookAhead{0, 0, 4};
constexpr float kLookRadius = 1;
constexpr float kRecheckSeconds = 1;
constexpr float kPatienceSeconds = 5;
}  // namespace

float BaseCarCom::GetNormalSpeed() const { return kNormalSpeed; }

float BaseCarCom::GetCurrentSpeed() const { return GetCurrentSpline() ? Controller()->speed : currentSpeed_; }

void BaseCarCom::SetSpeed(float speed) {
    SplineDriver::SetSpeed(speed);
    currentSpeed_ = speed;
}

void BaseCarCom::MoveTo(Vec3 position, float speed, Action onArrived) {
    Tween::KillAll(&Owner());
    PauseSpline();
    SetSpeed(speed);
    // Returns before the division by `speed` below.
    if (speed == 0) return;

    const Vec3 start = Owner().Position();
    const Vec3 goal = WithY(position, start.y);
    const float seconds = DistanceXZ(start, goal) / speed;
    // At the goal already there is no direction to turn to. Otherwise 6 units at speed 3 take 2
    // seconds, the turn at most 0.75 of them.
    if (const Vec3 heading = Normalized(goal - start); heading != Vec3(0)) {
        Tween::Rotate(OwnerRef(), LookRotation(heading), std::min(seconds, kLongestTurnSeconds));
    }
    Tween::Move(OwnerRef(), goal, seconds).SetEase(Ease::Linear).OnComplete(std::move(onArrived));
}

void BaseCarCom::CheckIfNoCarOnFrontThenGo() {
    const Action check = Bind(this, &BaseCarCom::CheckIfNoCarOnFrontThenGo);
    const Action forcedGo = Bind(this, &BaseCarCom::HasCarAndForceGo);
    // The look comes first because it also updates `isFrontHasCar` and `frontCars_`, even while
    // the vehicle ignores the others.
    const bool waits = IsFrontHasTransportTruck() && !ignoreFrontCar;
    if (waits) {
        SetSpeed(0);
        Tween::PauseAll(&Owner());
        if (canForceGoIgnoreFrontCar) SupportBehavior::AddCallbackAfter(kPatienceSeconds, forcedGo);
    } else {
        Tween::ResumeAll(&Owner());
        SetSpeed(GetNormalSpeed());
        // The wait is over, so a pending forced start must not set `ignoreFrontCar` later.
        SupportBehavior::StaticRemoveCb(forcedGo);
    }
    if (waits || ignoreFrontCar) {
        SupportBehavior::StaticRemoveCb(check);
        SupportBehavior::AddCallbackAfter(kRecheckSeconds, check);
    }
}

bool BaseCarCom::IsAhead(const SceneObject& other) const {
    return glm::dot(other.Position() - Owner().Position(), Owner().Forward()) > 0;
}

// The first other vehicle hit decides. If A has B in its `frontCars_` and B then meets A, B finds
// itself listed, takes A off its own list and drives on.
bool BaseCarCom::IsFrontHasTransportTruck() {
    for (const Physics::Hit& hit : Physics::SphereCastAll({Owner().TransformPoint(kLookAhead), kUp}, kLookRadius)) {
        const Ref<BaseCarCom> other = hit.object->GetComponent<BaseCarCom>();
        if (!other || other.Get() == this) continue;

        // When each sees the other ahead, the one that looked first is waiting already, so this one goes.
        isFrontHasCar = std::ranges::count(other->frontCars_, Ref<BaseCarCom>(this)) == 0;
        std::erase(frontCars_, other);
        if (isFrontHasCar) frontCars_.push_back(other);
        return isFrontHasCar;
    }
    // A stale entry would let that other vehicle drive on instead of waiting.
    frontCars_.clear();
    isFrontHasCar = false;
    return false;
}
