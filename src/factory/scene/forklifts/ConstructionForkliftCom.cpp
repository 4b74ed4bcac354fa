/*
 * Brings warehouse goods to the yard's order. UpdateOrderInfo turns the order into curProp_, the
 * goods and the count still to fetch, and starts a take trip; the take state loads at a pile or
 * turns back, and the give state starts the next take trip while curProp_ is set. Both states read
 * curProp_ afresh through Wanted(), because events can change or clear it in the middle of a trip.
 */
#include "factory/scene/forklifts/ConstructionForkliftCom.h"

#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/AnimCom.h"
#include "factory/scene/BoundChapter.h"
#include "factory/scene/EmojiCom.h"
#include "factory/scene/WareHousePileCom.h"
#include "features/orders/model/OrderManager.h"
#include "features/orders/model/OrderModel.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"

QUELLAN_COMPONENT(ConstructionForkliftCom);

namespace {

class ConstructionForkliftComTakeState final : public SupplyForkliftState {
public:
    explicit ConstructionForkliftComTakeState(ConstructionForkliftCom& forklift)
        : SupplyForkliftState(forklift), forklift_(forklift) {}

    void Enter() override {
        if (!forklift_.Wanted()) return ParkAndRetry();
        const std::optional<size_t> pile = FullestPile(forklift_.Wanted()->GetPropId());
        if (!pile) return Return(forklift_.FinieshSpline1);
        GoToPile(*pile, RouteAt(forklift_.takeSplines, *pile),
                 Bind(this, &ConstructionForkliftComTakeState::ReachPile));
    }

private:
    void ReachPile() {
        // The order may have been dropped, or its goods turned into another kind, during the ride.
        // With nothing wanted any more the forklift turns back without the emoji.
        const PropPtr wanted = forklift_.Wanted();
        if (wanted && targetPile->CanTake(wanted->GetPropId(), 1)) return TakeWanted();
        if (wanted) ShowEmoji();
        Return(forklift_.FinieshSpline);
    }

    ConstructionForkliftCom& forklift_;
};

class ConstructionForkliftComGiveState final : public SupplyForkliftState {
public:
    explicit ConstructionForkliftComGiveState(ConstructionForkliftCom& forklift)
        : SupplyForkliftState(forklift), forklift_(forklift) {}

    void Enter() override {
        Ride(forklift_.giveSplines.at(0), Closure(this, [this] {
                 Give(Bind(&forklift_, &ConstructionForkliftCom::DeliverLoad),
                      Bind(this, &ConstructionForkliftComGiveState::Finish));
             }));
    }

private:
    void Finish() { forklift_.Wanted() ? forklift_.GoToTakeProps() : forklift_.BackStarPos(); }

    ConstructionForkliftCom& forklift_;
};

std::shared_ptr<OrderModel> YardOrder() {
    return FirstWith(DataStatic::player->GetAllOrders(), &OrderModel::GetOrderType, OrderType::Village);
}

}  // namespace

void ConstructionForkliftCom::Init(std::shared_ptr<ForkliftModel> forkliftModel) {
    SupplyForkliftCom::Init(std::move(forkliftModel));
    UpdateOrderInfo();
}

void ConstructionForkliftCom::UpdateOrderInfo() {
    const auto order = BoundChapter::IsCurrent() ? YardOrder() : nullptr;
    // An order with a negative value counts as lacking nothing. A target of 20 and a value of 12
    // leave 8 lacking.
    const int lacking = order && order->GetValue() >= 0 ? order->GetTarNum() - order->GetValue() : 0;
    if (lacking <= 0) {
        curProp_ = nullptr;
    } else if (!curProp_ || orderId_ != order->GetOrderId()) {
        // Reached only for a new order or when nothing was wanted, so an update of the order being
        // served neither resets the count nor restarts the trip.
        orderId_ = order->GetOrderId();
        curProp_ = PropModel::New(order->GetTarProp()->GetPropId(), lacking);
        GoToTakeProps();
    }
}

void ConstructionForkliftCom::DeliverLoad() {
    // Read before Give starts to lower it. A value of 12 with 5 cases on the forks becomes 17;
    // when the order is gone, the forks are emptied all the same.
    const int num = GetCurrentCaseNum();
    const auto order = curProp_ && BoundChapter::IsCurrent() ? YardOrder() : nullptr;
    if (order) OrderManager::Ins().SetOrderByOrderId(orderId_, order->GetValue() + num);
    Give(num);
}

void ConstructionForkliftCom::GoToTakeProps() {
    if (curProp_) ChangeState<ConstructionForkliftComTakeState>(*this);
}

void ConstructionForkliftCom::GoToGive() { ChangeState<ConstructionForkliftComGiveState>(*this); }

void ConstructionForkliftCom::ChangeWareHouseProps(int cur, int tar) {
    if (curProp_ && curProp_->GetPropId() == cur) curProp_->SetPropId(tar);
    SupplyForkliftCom::ChangeWareHouseProps(cur, tar);
}

void ConstructionForkliftCom::OnCreate() {
    SupplyForkliftCom::OnCreate();
    Listen(Events::UpdateOrderStage, Bind(this, &ConstructionForkliftCom::UpdateOrderInfo));
}

void ConstructionForkliftCom::OnCaseGiven() {
    if (!curProp_) return;
    curProp_->SetPropNum(curProp_->GetPropNumToInt() - 1);
    // Wanted() is tested as a pointer, so a finished wish has to become null, not zero, for Finish
    // to send the forklift home.
    if (curProp_->GetPropNumToInt() <= 0) curProp_ = nullptr;
}
