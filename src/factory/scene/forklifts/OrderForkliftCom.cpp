/*
 * Serves the order at the dock in alternating take and give trips, reading goods and counts from
 * the dock's TarOrder. That order can go away during a trip, so the states test it again as they
 * proceed. A take trip that finds no work parks and tries again, whereas a forklift that finds the
 * order gone after its wait at a pile or after the handover parks without a retry, until GoToTake
 * is called anew.
 */
#include "factory/scene/forklifts/OrderForkliftCom.h"

#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/AnimCom.h"
#include "factory/scene/EmojiCom.h"
#include "factory/scene/WareHousePileCom.h"
#include "factory/scene/forklifts/ForkliftStates.h"
#include "features/orders/model/OrderModel.h"
#include "features/orders/scene/OrderTruckRootCom.h"
#include "player/PropModel.h"

QUELLAN_COMPONENT(OrderForkliftCom);

namespace {

class OrderForkliftTakeState final : public ForkliftState {
public:
    explicit OrderForkliftTakeState(OrderForkliftCom& forklift) : ForkliftState(forklift), forklift_(forklift) {}

    void Enter() override {
        if (!Order() || GetCanTakeNum() <= 0) return ParkAndRetry();
        const size_t index = GetMaxNumPile();
        targetPile_ = forklift_.wareHousePiles.at(index);
        if (!targetPile_->CanTake(Kind(), 1)) return ParkAndRetry();

        const Ref<Spline> route = index < forklift_.takeSplines.size() ? forklift_.takeSplines[index] : nullptr;
        // Unlike RouteAt, this does not fall back on the first route: the forklift stays where it
        // is and tries again later.
        if (!route || route->PointCount() == 0) return RetryLater();
        Ride(route, Bind(this, &OrderForkliftTakeState::AwaitCases));
    }

private:
    // Null while the dock has no order. Kind, GetCanTakeNum and GetMaxNumPile read through it, so
    // their callers test it first.
    const OrderModel* Order() const { return forklift_.orderTruckPile->TarOrder.get(); }
    int Kind() const { return Order()->GetTarProp()->GetPropId(); }
    // With 10 ordered and 7 already counted, 3 are left to take.
    int GetCanTakeNum() const { return Order()->GetTarNum() - Order()->GetValue(); }

    /// The last of the piles that hold most of the goods.
    size_t GetMaxNumPile() const {
        const auto& piles = forklift_.wareHousePiles;
        size_t best = 0;
        for (size_t i = 0; i < piles.size(); ++i) {
            if (piles[i]->GetCaseNum(Kind()) >= piles[best]->GetCaseNum(Kind())) best = i;
        }
        return best;
    }

    void AwaitCases() {
        const auto isOver = [this] {
            // Asks about the fullest pile of the moment, not targetPile_, so goods that arrive at
            // another pile end the wait too.
            return !Order() || forklift_.wareHousePiles[GetMaxNumPile()]->CanTake(Kind(), 1);
        };
        WaitUntil(isOver, Closure(this, [this] {
                      if (!Order()) return forklift_.Park();
                      // Its own pile may never be filled again while another holds the goods.
                      if (!targetPile_->CanTake(Kind(), 1)) return Enter();
                      Take(Bind(this, &OrderForkliftTakeState::Load), Bind(this, &OrderForkliftTakeState::SetOff));
                  }));
    }

    void Load() {
        if (!Order() || !forklift_.LoadFrom(*targetPile_, Kind(), GetCanTakeNum())) ParkAndRetry();
    }

    void SetOff() {
        // Load may have failed and sent the forklift to park. The clip's end still arrives here,
        // and an empty forklift must not leave for the van.
        if (forklift_.GetCurrentCaseNum() > 0) forklift_.GoToGive();
    }

    OrderForkliftCom& forklift_;
    Ref<WareHousePileCom> targetPile_;
};

class OrderForkliftGiveState final : public ForkliftState {
public:
    explicit OrderForkliftGiveState(OrderForkliftCom& forklift) : ForkliftState(forklift), forklift_(forklift) {}

    void Enter() override { Ride(forklift_.giveSplines.at(0), Bind(this, &OrderForkliftGiveState::AwaitVan)); }

private:
    OrderTruckRootCom& Dock() const { return *forklift_.orderTruckPile; }

    void AwaitVan() {
        // A vanished order ends the wait too, or a loaded forklift would stand here for as long as
        // the dock cannot receive.
        WaitUntil([this] { return Dock().CanReceive() || !Dock().TarOrder; }, Closure(this, [this] {
                      Give(Bind(this, &OrderForkliftGiveState::HandOver), Bind(this, &OrderForkliftGiveState::Finish));
                  }));
    }

    void HandOver() {
        // Built before GiveAll, which sets the count to 0.
        const PropModel load(forklift_.currentCaseType, forklift_.GetCurrentCaseNum());
        forklift_.GiveAll();
        Dock().Receive(load);
    }

    void Finish() { Dock().TarOrder ? forklift_.GoToTake() : forklift_.Park(); }

    OrderForkliftCom& forklift_;
};

}  // namespace

void OrderForkliftCom::GoToTake() { ChangeState<OrderForkliftTakeState>(*this); }

void OrderForkliftCom::GoToGive() { ChangeState<OrderForkliftGiveState>(*this); }
