/*
 * Carries out the trips of a forklift that fetches ordered goods: choose a pile, ride and drive up
 * to it, load, then give or park. GoToPile sets targetPile and TakeWanted loads from it, so the
 * first has to come before the second. A take that leaves the forks empty ends in
 * ParkAndLookAgain, which calls GoToTakeProps after kRetrySeconds.
 */
#include "factory/scene/forklifts/SupplyForkliftCom.h"

#include "factory/scene/EmojiCom.h"
#include "factory/scene/WareHousePileCom.h"
#include "framework/time/SupportBehavior.h"
#include "player/PropModel.h"

void SupplyForkliftCom::Give(int num) {
    constexpr float kSecondsApart = 0.03f;
    GiveInTurn(num, kSecondsApart, Bind(this, &SupplyForkliftCom::OnCaseGiven));
}

bool SupplyForkliftCom::InStarPos() const {
    constexpr float kParkingRadius = 2;
    return glm::distance(Owner().Position(), startPos) < kParkingRadius;
}

// Among equals max_element gives the first: piles with 4, 7 and 7 cases of the kind yield index 1.
// Without piles it gives the end, which must be tested before the dereference.
std::optional<size_t> SupplyForkliftState::FullestPile(int kind) const {
    const auto& piles = supplier_.wareHousePiles;
    const auto fullest =
        std::ranges::max_element(piles, {}, [kind](const auto& pile) { return pile->GetCaseNum(kind); });
    if (fullest == piles.end() || !(*fullest)->CanTake(kind, 1)) return std::nullopt;
    return fullest - piles.begin();
}

void SupplyForkliftState::GoToPile(size_t index, const Ref<Spline>& route, Action then) {
    targetPile = supplier_.wareHousePiles.at(index);
    Ride(route, Closure(this, [this, then] { DriveTo(targetPile->providePos->Position(), then); }));
}

void SupplyForkliftState::TakeWanted() {
    const Action load = Closure(this, [this] {
        // The need is asked for at the moment of loading, not at departure, so one that has
        // vanished on the way loads nothing.
        const PropPtr wanted = supplier_.Wanted();
        if (wanted && !supplier_.LoadFrom(*targetPile, wanted->GetPropId(), wanted->GetPropNumToInt()))
            Return(supplier_.FinieshSpline);
    });
    // After a fruitless take it parks and looks again, or an order that is still open would never be served.
    Take(load,
         Closure(this, [this] { supplier_.GetCurrentCaseNum() > 0 ? supplier_.GoToGive() : ParkAndLookAgain(); }));
}

void SupplyForkliftState::GotoStarPos(const Ref<Spline>& route, Action atRouteEnd) {
    supplier_.InStarPos() ? ParkAndLookAgain() : Ride(route, std::move(atRouteEnd));
}

void SupplyForkliftState::ParkAndLookAgain() {
    supplier_.Park(Closure(this, [this] {
        SupportBehavior::AddCallbackAfter(kRetrySeconds, Closure(this, [this] { supplier_.GoToTakeProps(); }));
    }));
}

void SupplyForkliftState::ShowEmoji() const {
    if (supplier_.Emoji) supplier_.Emoji->PlayRandomEmoji();
}
