/*
 * Serves the orders one at a time: picks an accepted one whose goods are in the warehouse, sends a
 * van for it and books each load on it. UpdateOrderStage does the choosing, ReceiveOrder starts
 * the van and the forklift, Receive counts the deliveries, and TruckGo lets the van leave.
 * TarOrder is the order being served, and null means that the dock is free for the next. Since
 * stock can change without an order event, a repeating poll backs up the events. Work on stock and
 * orders is skipped while the bound chapter is not the current one.
 */
#include "features/orders/scene/OrderTruckRootCom.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "factory/scene/BoundChapter.h"
#include "factory/scene/WareHousePileCom.h"
#include "factory/scene/forklifts/OrderForkliftCom.h"
#include "features/orders/model/OrderManager.h"
#include "features/orders/model/OrderModel.h"
#include "features/orders/scene/OrderTruckCom.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/time/SupportBehavior.h"
#include "framework/utils/NumberUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"

QUELLAN_COMPONENT(OrderTruckRootCom);

namespace {

constexpr float kStockPollSeconds = 5;

}  // namespace

// No order counts as reached too.
bool OrderTruckRootCom::IsTargetReached() const { return !TarOrder || TarOrder->GetStage() == OrderStage::Finish; }

void OrderTruckRootCom::Receive(const PropModel& load) {
    // A copy, since an automatic order is claimed, and let go of, the moment it is full.
    const std::shared_ptr<OrderModel> order = TarOrder;
    const int num = load.GetPropNumToInt();
    if (!order || num <= 0 || !BoundChapter::IsCurrent()) return;

    const int target = order->GetTarNum();
    // With 45 of 50 delivered, a load of 8 brings the count to 50 and not 53.
    const int delivered = std::clamp(order->GetValue() + num, 0, target);
    // The van is brought up to date before the manager hears of the load, because a full order may
    // end in that call and send the van away.
    currentTruck->AddCase(load.GetPropId(), num);
    currentTruck->SetProgress(delivered, target);
    order->SetValue(delivered);
    OrderManager::Ins().SetOrderByOrderId(order->GetOrderId(), delivered);
    if (delivered == target)
        DataStatic::playerRecord->SetSelledQuellanNum(
            NumberUtils::SaturatedAdd(DataStatic::playerRecord->GetSoldQuellanNum(), target));
}

void OrderTruckRootCom::RecountStock() {
    if (!BoundChapter::IsCurrent()) return;
    const PropList stock = DataStatic::player->GetWareHouseProps();
    // The piles are the source of the numbers: two piles with 12 and 7 cases of a good set its
    // stock to 19. Goods already in the player's list are the ones recounted.
    for (const PropPtr& good : stock) {
        int held = 0;
        for (const Ref<WareHousePileCom>& pile : wareHouses_) held += pile->GetCaseNum(good->GetPropId());
        good->SetPropNum(held);
    }
    DataStatic::player->SetWareHouseProps(stock);
}

void OrderTruckRootCom::OnStart() {
    BasePileCom::OnStart();
    using EvtDispatcher::AddListener;
    AddListener(Events::RefreshWarehouseCapacity, Bind(this, &OrderTruckRootCom::RefreshWarehouseCapacity));
    AddListener(Events::UpdateOrderStage, Bind(this, &OrderTruckRootCom::UpdateOrderStage));
    AddListener(Events::CancelOrder, Bind(this, &OrderTruckRootCom::CancelOrder));
    AddListener(Events::FinishOrder, Bind(this, &OrderTruckRootCom::FinishOrder));
    AddListener(Events::ChangeWareHouseProps, Bind(this, &OrderTruckRootCom::ChangeWareHouseProps));

    if (wareHouses_.empty()) wareHouses_ = Scene::FindAll<WareHousePileCom>();
    for (const Ref<WareHousePileCom>& pile : wareHouses_)
        pile->onPileNumChangeCb = Bind(this, &OrderTruckRootCom::RecountStock);
    // Comes after the search for piles, as the capacity is shared out among them.
    RefreshWarehouseCapacity();
}

bool OrderTruckRootCom::HoldsGoodsOf(const OrderModel& order) const {
    const int kind = order.GetTarProp()->GetPropId();
    return std::ranges::any_of(wareHouses_, [kind](const auto& pile) { return pile->CanTake(kind, 1); });
}

bool OrderTruckRootCom::IsFull() const {
    return std::ranges::none_of(wareHouses_, [](const auto& pile) { return pile->CanReceive(); });
}

// Needs a TarOrder. The forklift has to be empty as well, since cases it carries could still reach
// the van.
bool OrderTruckRootCom::IsStranded() const {
    return TarOrder->GetStage() == OrderStage::Claimed && forklift->GetCurrentCaseNum() == 0 &&
           !HoldsGoodsOf(*TarOrder) && IsFull();
}

void OrderTruckRootCom::UpdateOrderStage() {
    if (!BoundChapter::IsCurrent()) return;
    // A warehouse full of other goods can take in none of the van's: only an order for what it holds makes room.
    if (TarOrder && !IsStranded()) return PollLater();

    // Village orders are left out here and get no van.
    const auto candidates = AllWhere(DataStatic::player->GetAllOrders(), [](const OrderModel& order) {
        return order.GetOrderType() != OrderType::Village;
    });
    if (candidates.empty()) return;
    const auto waits = [](const OrderModel& order) { return order.GetStage() == OrderStage::Claimed; };
    const auto ready =
        FirstWhere(candidates, [&](const OrderModel& order) { return waits(order) && HoldsGoodsOf(order); });
    if (ready) {
        // Its cases stay counted, and a van comes back for the rest once its goods are in again.
        if (TarOrder) TruckGo();
        return ReceiveOrder(ready);
    }
    // Set before the early returns below, so that the search is repeated whichever of them is
    // taken.
    PollLater();
    // No order takes what fills the warehouse. The player chose none of the automatic ones, and one for what it
    // holds takes the place of one of them: of the one with fewest cases on board, and only while no other is still
    // to start, since that one may ask for what is stored.
    if (!IsFull()) return;
    const auto isAuto = [](const OrderModel& order) { return order.IsAuto(); };
    if (FirstWhere(candidates, [&](const OrderModel& order) { return isAuto(order) && !waits(order); })) return;
    const auto stale = AllWhere(candidates, [&](const OrderModel& order) { return isAuto(order) && waits(order); });
    if (stale.empty()) return;
    // Of automatic orders with 40, 12 and 25 cases delivered, the one with 12 goes, which loses
    // the least work.
    const auto fewest = std::ranges::min_element(stale, {}, [](const auto& order) { return order->GetValue(); });
    OrderManager::Ins().RemoveOrderByOrderId((*fewest)->GetOrderId(), true);
}

void OrderTruckRootCom::PollLater() {
    const Action poll = Bind(this, &OrderTruckRootCom::RestoreOrders);
    // Taking the pending poll out first keeps a single one running; each call starts the five
    // seconds afresh.
    SupportBehavior::StaticRemoveCb(poll);
    SupportBehavior::AddCallbackAfter(kStockPollSeconds, poll);
}

void OrderTruckRootCom::ReceiveOrder(std::shared_ptr<OrderModel> order) {
    TarOrder = std::move(order);
    // Each order gets its own clone, so the van of the last order can still be driving off while
    // the next one comes in.
    const Ref<SceneObject> van = truck_->Owner().Clone(truck_->Owner().Parent());
    van->SetName("Van");
    van->SetActive(true);
    currentTruck = van->GetComponent<OrderTruckCom>();
    currentTruck->StartRun(spline_, Closure(this, [this] { isTruckArrived_ = true; }));
    forklift->GoToTake();
}

void OrderTruckRootCom::RefreshWarehouseCapacity() {
    const int capacity = DataStatic::player->GetWarehouseCapacity();
    const int piles = static_cast<int>(wareHouses_.size());
    for (int i = 0; i < piles; ++i)
        wareHouses_[i]->SetCapacity(capacity / piles + (i + 1 == piles ? capacity % piles : 0));
}

// Compares ids and not pointers. With no current order it is false before the payload is read.
bool OrderTruckRootCom::IsAboutTarOrder(const Payload& payload) const {
    return TarOrder && payload.Get<std::shared_ptr<OrderModel>>(0)->GetOrderId() == TarOrder->GetOrderId();
}

void OrderTruckRootCom::FinishOrder(const Payload& payload) {
    if (IsAboutTarOrder(payload)) TruckGo();
}

void OrderTruckRootCom::CancelOrder(const Payload& payload) {
    if (!IsAboutTarOrder(payload)) return;
    // TarOrder is cleared first, so a load that reached Receive after this would count for no
    // order.
    TruckGo();
    forklift->GiveAll();
    forklift->GoToTake();
}

void OrderTruckRootCom::ChangeWareHouseProps(const Payload& payload) {
    if (currentTruck) currentTruck->ChangeCases(payload.Get<int>(0), payload.Get<int>(1));
}

// Needs a current van. ReceiveOrder sets it together with TarOrder, and the callers test TarOrder
// before they come here. The poll set at the end looks for the next order.
void OrderTruckRootCom::TruckGo() {
    TarOrder = nullptr;
    currentTruck->HideProgress();
    currentTruck->ShowFinishIcon(false);
    currentTruck->FinishLoadAndGo();
    PollLater();
}
