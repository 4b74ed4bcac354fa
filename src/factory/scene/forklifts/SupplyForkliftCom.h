#pragma once

#include "factory/scene/forklifts/ForkliftStates.h"
#include "factory/scene/forklifts/GoodsForkliftCom.h"

class PropModel;

/// A forklift that fetches ordered goods from the warehouse for a building, and otherwise stays parked.
class SupplyForkliftCom : public GoodsForkliftCom {
public:
    /// Being unlocked starts no trip; only an order does.
    void GoToTake() final {}
    /// Sets out for what is wanted next, if anything is.
    virtual void GoToTakeProps() = 0;
    /// The goods to fetch next and how many are still to come; null when there is no work.
    virtual std::shared_ptr<PropModel> Wanted() const = 0;
    void Give(int num) final;

    bool InStarPos() const;
    void BackStarPos() { Park(); }

    /// A route back to the parking place.
    Ref<Spline> FinieshSpline;

    QUELLAN_DERIVED_FIELDS(GoodsForkliftCom, FinieshSpline);

private:
    /// A case of `currentCaseType` has left the forks.
    virtual void OnCaseGiven() = 0;
};

/// What the trips of the two supply forklifts share.
class SupplyForkliftState : public ForkliftState {
protected:
    explicit SupplyForkliftState(SupplyForkliftCom& forklift) : ForkliftState(forklift), supplier_(forklift) {}

    /// The first of the piles that hold most of that kind; none when no pile holds any.
    std::optional<size_t> FullestPile(int kind) const;
    /// Rides to the pile and drives up to it.
    void GoToPile(size_t index, const Ref<Spline>& route, Action then);
    /// Takes what is wanted from the pile that it has reached, and goes on to give it.
    void TakeWanted();
    /// Near the parking place it parks and looks for work a little later; elsewhere it rides `route` there first.
    void GotoStarPos(const Ref<Spline>& route, Action atRouteEnd);
    /// The same, to start this state over at the end of the route.
    void Return(const Ref<Spline>& route) { GotoStarPos(route, Bind(this, &BaseState::Enter)); }
    void ShowEmoji() const;

    Ref<WareHousePileCom> targetPile;

private:
    void ParkAndLookAgain();

    SupplyForkliftCom& supplier_;
};
