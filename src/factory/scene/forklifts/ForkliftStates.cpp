/*
 * Builds a trip from steps, each of which takes the next one as a callback. A take trip picks a
 * pile, rides its route, waits for cases, drives up, plays the clip and ends in GoToGive; a give
 * trip does the same with room in place of cases and ends in GoToTake, so the two alternate. The
 * forklift holds one onReachPointCb and its animation one onAnimEvtCb, so a new ride or clip
 * replaces the callback of the last.
 */
#include "factory/scene/forklifts/ForkliftStates.h"

#include "engine/motion/Tween.h"
#include "factory/scene/AnimCom.h"
#include "factory/scene/BasePileCom.h"
#include "factory/scene/forklifts/ForkliftCom.h"
#include "framework/math/Planar.h"
#include "framework/time/SupportBehavior.h"
#include "framework/utils/Extend.h"

void ForkliftState::Execute() {
    if (!awaited_ || !awaited_()) return;
    // Both members are cleared before the follow-up runs, because it may call WaitUntil again;
    // clearing them afterwards would wipe out the new wait.
    awaited_ = nullptr;
    std::exchange(afterWait_, nullptr)();
}

Ref<Spline> ForkliftState::RouteAt(const std::vector<Ref<Spline>>& routes, size_t index) {
    return routes.at(index < routes.size() ? index : 0);
}

void ForkliftState::DriveTo(Vec3 position, Action then) {
    vehicle_.tasks.Set(vehicle_.GetCurrentCaseNum() > 0 ? ForkliftTask::Carrying : ForkliftTask::Driving);
    vehicle_.MoveTo(position, vehicle_.GetNormalSpeed(), std::move(then));
}

void ForkliftState::Ride(const Ref<Spline>& route, Action then) {
    // Park leaves this true, so it has to be reset before the forklift sets out again.
    vehicle_.ignoreFrontCar = false;
    DriveTo(route->PointPosition(0), Closure(this, [this, route, then] {
                vehicle_.SetSpline(route, vehicle_.GetNormalSpeed());
                vehicle_.onReachPointCb = Closure(this, [route, then](int index) {
                    // On a route of 4 points the ride is over at index 3.
                    if (index + 1 == route->PointCount()) then();
                });
            }));
}

void ForkliftState::Approach(const Ref<BasePileCom>& pile, Action then) {
    constexpr float kStopDistance = 2.5f;
    constexpr float kCloseEnough = 0.01f;
    constexpr float kTurnSeconds = 0.2f;
    // Asked for again after each leg, as the pile may change meanwhile. From 6 away the forklift
    // drives to 2.5 from the slot, comes back here and finds itself within 2.51; the extra 0.01
    // keeps rounding from starting another leg. One that is already closer only turns.
    const Vec3 slot = pile->GetNextCasePos();
    const Vec3 position = vehicle_.Owner().Position();
    if (DistanceXZ(position, slot) > kStopDistance + kCloseEnough) {
        return DriveTo(slot + Normalized(position - slot) * kStopDistance,
                       Closure(this, [this, pile, then] { Approach(pile, then); }));
    }
    Tween::Rotate(vehicle_.OwnerRef(), LookRotation(WithY(slot - position, 0)), kTurnSeconds);
    then();
}

void ForkliftState::WaitUntil(std::function<bool()> condition, Action then) {
    vehicle_.tasks.Set(vehicle_.GetCurrentCaseNum() > 0 ? ForkliftTask::WaitingForRoom : ForkliftTask::WaitingForCases);
    awaited_ = std::move(condition);
    afterWait_ = std::move(then);
}

void ForkliftState::ParkAndRetry() {
    vehicle_.tasks.Set(ForkliftTask::Parked);
    vehicle_.Park(Bind(this, &ForkliftState::RetryLater));
}

// Enter runs again without an Exit in between, so the choice of pile is made afresh and Enter has
// to bear being repeated.
void ForkliftState::RetryLater() { SupportBehavior::AddCallbackAfter(kRetrySeconds, Bind(this, &BaseState::Enter)); }

void ForkliftState::Take(Action onHandover, Action onEnd) {
    vehicle_.tasks.Set(ForkliftTask::Taking);
    // The callback is set before the clip starts, so that none of its events is missed.
    Hear(ForkliftCom::TAKE_ANIM_EVT, std::move(onHandover), std::move(onEnd));
    vehicle_.PlayTakeAnim();
}

void ForkliftState::Give(Action onHandover, Action onEnd) {
    vehicle_.tasks.Set(ForkliftTask::Giving);
    Hear(ForkliftCom::GIVE_ANIM_EVT, std::move(onHandover), std::move(onEnd));
    vehicle_.PlayGiveAnim();
}

void ForkliftState::Hear(const char* handoverEvent, Action onHandover, Action onEnd) {
    vehicle_.anim->onAnimEvtCb = Closure(this, [=](const std::string& text) {
        if (text == handoverEvent) onHandover();
        if (text == AnimCom::ANIM_END) onEnd();
    });
}

void ForkliftTakeState::Enter() {
    const size_t index = GetMaxNumPile();
    targetPile_ = forklift_.takePiles.at(index);
    if (!targetPile_->CanTake(1)) return ParkAndRetry();

    // A washer makes too few cases to be worth two forklifts' trips.
    markedPile_ = targetPile_->Owner().Parent()->Name().starts_with("Machine_Wash");
    // The mark makes other forklifts prefer another pile until Exit, and markedPile_ keeps Exit
    // from clearing a mark this state did not set.
    if (markedPile_) targetPile_->isSelected = true;
    Ride(RouteAt(forklift_.takeSplines, index), Bind(this, &ForkliftTakeState::AwaitCases));
}

void ForkliftTakeState::Exit() {
    if (markedPile_ && targetPile_) targetPile_->isSelected = false;
}

size_t ForkliftTakeState::GetMaxNumPile() const {
    const auto& piles = forklift_.takePiles;
    const bool allMarked = std::ranges::all_of(piles, [](const auto& pile) { return pile->isSelected; });
    size_t best = 0;
    int most = 0;
    for (size_t i = 0; i < piles.size(); ++i) {
        // Counts of 4, 7 and 7 give index 2, or index 0 if both 7s are marked. When all piles are
        // marked, the marks are ignored. The result may be an empty pile, and Enter then parks.
        if (piles[i]->CaseNum() < most || (piles[i]->isSelected && !allMarked)) continue;
        best = i;
        most = piles[i]->CaseNum();
    }
    return best;
}

void ForkliftTakeState::AwaitCases() {
    WaitUntil([this] { return targetPile_->CanTake(1); },
              Closure(this, [this] { Approach(targetPile_, Bind(this, &ForkliftTakeState::StartTakeCases)); }));
}

void ForkliftTakeState::StartTakeCases() {
    // Fixed as the clip starts: 9 cases and a capacity of 5 give 5. The loading waits for the
    // clip's event, by which time the pile may be empty, hence the second check below.
    const int targetNum = std::min(targetPile_->CaseNum(), forklift_.GetCapacity());
    const Action load = Closure(this, [this, targetNum] {
        // An empty take still calls back once, which would put a case from nowhere on the forks.
        if (targetNum > 0 && targetPile_->CanTake(1))
            targetPile_->TakeAway(targetNum, Bind(&forklift_, &ForkliftCom::LoadCase));
    });
    Take(load, Bind(&forklift_, &ForkliftCom::GoToGive));
}

void ForkliftGiveState::Enter() {
    const auto& piles = forklift_.givePiles;
    // The first of the emptiest piles wins: counts of 3, 1 and 1 give index 1.
    const size_t index =
        std::ranges::min_element(piles, {}, [](const auto& pile) { return pile->CaseNum(); }) - piles.begin();
    targetPile_ = piles.at(index);
    Ride(RouteAt(forklift_.giveSplines, index), Bind(this, &ForkliftGiveState::AwaitRoom));
}

void ForkliftGiveState::AwaitRoom() {
    WaitUntil([this] { return targetPile_->CanReceive(); },
              Closure(this, [this] { Approach(targetPile_, Bind(this, &ForkliftGiveState::StartGiveCases)); }));
}

void ForkliftGiveState::StartGiveCases() {
    Give(Bind(this, &ForkliftGiveState::HandOver), Bind(&forklift_, &ForkliftCom::GoToTake));
}

void ForkliftGiveState::HandOver() {
    // Read before Give lowers it. The pile receives the whole number at once, while the forks
    // empty case by case.
    const int num = forklift_.GetCurrentCaseNum();
    targetPile_->Receive(num, forklift_.ForksPosition());
    forklift_.Give(num);
}
