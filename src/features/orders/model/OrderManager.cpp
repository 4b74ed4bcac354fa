/*
 * Makes, times, pays and replaces the chapter's orders. An offer starts at value -1 with a
 * cool-down, is accepted at 0, counts up as cases arrive and is replaced once it has been paid.
 * OnUpdate drives the waits in steps of a tenth of a second, and two events keep the automatic
 * orders and the goods asked for up to date. allOrders_ is the working list and has to be written
 * back with Save, while the timers of automatic orders live only in memory, filed under the
 * order's id.
 */
#include "features/orders/model/OrderManager.h"

#include <stdexcept>

#include "data/Const.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "factory/model/ManagerModel.h"
#include "features/construction/model/ConstructionManager.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/services/Mgr.h"
#include "framework/time/SupportBehavior.h"
#include "framework/utils/NumberUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"
#include "progression/model/MissionManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr float kTickSeconds = 0.1f;
constexpr int kTicksPerSecond = 10;
constexpr int kOfferWait = 120;
constexpr int kVillageOrderWait = 30;
constexpr int kMaxIdDraws = 1000;

/// A newcomer is not kept waiting as long.
int OfferWaitAfter(int claimedOrders) {
    // Counts 0 and 1 give 10 seconds, 2 to 10 give 60, and from 11 on it is 120.
    if (claimedOrders < 2) return 10;
    return claimedOrders <= 10 ? 60 : kOfferWait;
}

void Announce() { EvtDispatcher::Trigger(Events::UpdateOrderStage); }

void Report(const OrderModel& order, const char* event, const char* materialEvent) {
    Mgr::analyMgr->Event(order.IsVillage() || order.PaysMaterial() ? materialEvent : event);
}

void PayRewards(const OrderModel& order, bool isDouble) {
    // The pointer is a copy, so the money prop put in its place below leaves the order's own list
    // alone.
    for (PropPtr reward : order.GetRVProps()) {
        // An order already doubled on acceptance goes from 2 to 4 here.
        if (isDouble) reward->SetMultiple(reward->GetMultiple() * 2);
        // Doubled for an advert when it was accepted, or when it is claimed.
        const bool isDoubled = reward->GetMultiple() > 1;
        // The player's grant ignores the multiplier of money.
        if (reward->GetPropId() == Const::Money) reward = PropModel::New(Const::Money, reward->ToMultiple());
        const Ledger::SourceScope source(isDoubled ? Ledger::Source::DoubledOrder : Ledger::Source::Order);
        DataStatic::player->AddProp(reward, !order.IsAuto());
    }
}

void NoteFirstDelivery() {
    if (GuideManager::isPass(GuideId::OrderDelivered)) return;
    GuideManager::Ins().PassGuide(GuideId::OrderDelivered);
    GuideManager::Ins().PassGuide(GuideId::WatchFirstOrder);
    EvtDispatcher::Trigger(Events::InspectGuide);
}

}  // namespace

OrderManager& OrderManager::Ins() {
    static std::unique_ptr<OrderManager> ins;
    if (!ins) {
        // Published first: Init raises an event whose listeners come back here.
        ins = std::make_unique<OrderManager>(OrderManager());
        ins->Init();
        // Added here and not in Init, which runs again whenever the chapter changes.
        EvtDispatcher::AddListener(Events::UpdateAutoOrderStage, Bind(ins.get(), &OrderManager::UpdateAutoOrderStage));
        EvtDispatcher::AddListener(Events::ChangeWareHouseProps, Bind(ins.get(), &OrderManager::ChangeWareHouseProps));
    }
    return *ins;
}

void OrderManager::Dispose() {
    EvtDispatcher::RemoveListener(Events::UpdateAutoOrderStage, Bind(this, &OrderManager::UpdateAutoOrderStage));
    EvtDispatcher::RemoveListener(Events::ChangeWareHouseProps, Bind(this, &OrderManager::ChangeWareHouseProps));
    SupportBehavior::RemoveUpdateAction(Bind(this, &OrderManager::OnUpdate));
}

void OrderManager::Init() {
    orderTime_ = 0;
    orderTimeTen_ = 0;
    refreshOrder_ = false;
    acceptOrderTimeCD_ = kOfferWait;
    autoOrderReceivingTime_.clear();

    // Automatic orders do not outlast their timers.
    allOrders_ = AllWhere(DataStatic::player->GetAllOrders(), std::not_fn(&OrderModel::IsAuto));
    if (allOrders_.empty()) {
        CreateManualOrders();
        CreateVillagerOrder();
    }
    Save();
    UpdateAutoOrderStage();
    SupportBehavior::RestartUpdateAction(Bind(this, &OrderManager::OnUpdate));
}

void OrderManager::Save() const { DataStatic::player->SetAllOrders(allOrders_); }

void OrderManager::OnUpdate() {
    if (Clock::Time() - orderTime_ <= kTickSeconds) return;
    // Takes the present time, not the time that was due, so ten ticks last a second or slightly
    // more, and a long pause is not caught up.
    orderTime_ = Clock::Time();
    orderTimeTen_ = (orderTimeTen_ + 1) % kTicksPerSecond;

    // By index: a listener may change the list on the way.
    for (size_t i = 0; i < allOrders_.size(); ++i) {
        // The copy keeps the order alive if a listener drops it from the list.
        const OrderPtr order = allOrders_[i];
        if (order->GetStage() != OrderStage::Unclaimed) continue;
        if (order->IsAuto()) {
            RunAutoTimer(*order);
        } else if (orderTimeTen_ == 0) {
            RunCoolDown(*order);
        }
    }
}

void OrderManager::RunAutoTimer(OrderModel& order) {
    for (auto& [orderId, timer] : autoOrderReceivingTime_) {
        if (orderId != order.GetOrderId()) continue;
        // The tick that brings the timer to zero does not start the order; the next one does. At
        // value 0 it counts as accepted, and OnUpdate passes over it from then on.
        if (timer.NowTime > 0) {
            timer.NowTime -= kTickSeconds;
        } else {
            order.SetValue(0);
        }
    }
}

void OrderManager::RunCoolDown(OrderModel& order) {
    // Zero means ready, so an order that has finished waiting is not announced again.
    if (order.GetCD() <= 0) return;
    order.SetCD(order.GetCD() - 1);
    if (order.GetCD() > 0) return;
    Announce();
    refreshOrder_ = true;
}

ModelList<OrderModel> OrderManager::GetManualOrders(bool isFirst) {
    // With no manual order left the flag goes up before the offers are made, so CoolDownFor gives
    // them no wait. With one present it goes down.
    refreshOrder_ = !FirstWhere(allOrders_, &OrderModel::IsManual);
    if (refreshOrder_ && isFirst) CreateManualOrders();
    return AllWhere(allOrders_, &OrderModel::IsManual);
}

OrderManager::OrderPtr OrderManager::GetVillageOrder() {
    // Adds nothing while the yard is not unlocked, so the search below can still come back empty.
    if (!FirstWhere(allOrders_, &OrderModel::IsVillage)) CreateVillagerOrder();
    return FirstWhere(allOrders_, &OrderModel::IsVillage);
}

AutoOrderExt OrderManager::GetAutoOrderCountDownByOrderId(int orderId) const {
    for (const auto& [id, timer] : autoOrderReceivingTime_) {
        if (id == orderId) return timer;
    }
    throw std::out_of_range("order " + std::to_string(orderId) + " has no timer");
}

void OrderManager::CreateManualOrders() {
    // Drops an accepted manual order too, not just the offers.
    std::erase_if(allOrders_, std::mem_fn(&OrderModel::IsManual));
    // The wait and the bonuses are taken anew for each round, and have to be in place before
    // AddNewOrder reads them.
    acceptOrderTimeCD_ = OfferWaitAfter(DataStatic::playerRecord->GetOrderFinishedNum());
    terms_.UpdateManagerAddition();

    // With a finished yard one offer pays in material; for the lesson about that, all do.
    constexpr std::array kOffers{OrderType::Ordinary, OrderType::Ordinary, OrderType::Senior};
    const bool hasYard = ConstructionManager::Inst().IsUnlocked();
    const bool isLesson = hasYard && !GuideManager::isPass(GuideId::AcceptOrder);
    // -1 matches no index, so without a yard no offer pays in material.
    const int materialOffer = hasYard ? Random::Range(0, static_cast<int>(kOffers.size())) : -1;
    for (int i = 0; i < std::ssize(kOffers); ++i) AddNewOrder(kOffers[i], Prize::Drawn, isLesson || i == materialOffer);
    if (isLesson) ClearManualOrderCD();
}

void OrderManager::CreateVillagerOrder() {
    std::erase_if(allOrders_, std::mem_fn(&OrderModel::IsVillage));
    if (ConstructionManager::Inst().IsUnlocked()) AddNewOrder(OrderType::Village);
}

// Moves each warehouse manager by at most one order per call, towards the number allowed or
// towards none.
void OrderManager::UpdateAutoOrderStage() {
    for (const auto& manager : DataStatic::player->GetManagersByType(eManagerType::Warehouse)) {
        // Collected first, because adding or removing an order changes the timer list.
        std::vector<int> ownOrders;
        for (const auto& [orderId, timer] : autoOrderReceivingTime_) {
            if (timer.ManagerId == manager->GetId()) ownOrders.push_back(orderId);
        }
        if (!manager->IsAutoOrder()) {
            // The oldest goes first. Passing false keeps RemoveAutoOrder from coming back into
            // this method.
            if (!ownOrders.empty()) RemoveOrderByOrderId(ownOrders.front(), false);
        } else if (std::ssize(ownOrders) < manager->GetCurrentAutoOrder()) {
            AddNewOrder(OrderType::Auto);
        }
    }
    Announce();
}

OrderManager::OrderPtr OrderManager::AddNewOrder(OrderType type, Prize prize, bool needVillageProp) {
    const auto order = std::make_shared<OrderModel>(type);
    // The target comes first because the rewards are reckoned from its number of cases. The id
    // comes before the timer, which is filed under it.
    order->SetTarProp(terms_.GetProducePropModel(type));
    order->SetRVProps(terms_.GetRewards(type, order->GetTarNum(), prize, needVillageProp));
    order->SetOrderId(order->IsVillage() ? Const::VilageOrderId : GetOrderId(type == OrderType::Senior));
    order->SetCD(CoolDownFor(type));
    if (order->IsAuto()) StartAutoTimer(order->GetOrderId());
    allOrders_.push_back(order);
    Save();
    return order;
}

int OrderManager::GetOrderId(bool isSenior) const {
    // Ordinary and automatic orders share ids 1 to 10; senior ones draw from 11 to 20.
    const int first = 1 + (isSenior ? OrderModel::kIdsPerKind : 0);
    int id = first;
    // The bound ends the search when every id of the kind is taken.
    for (int draw = 0; draw < kMaxIdDraws; ++draw) {
        id = first + Random::Range(0, OrderModel::kIdsPerKind);
        if (!Find(id)) return id;
    }
    Log::Error("OrderInfo Set OrderId Overtime!");
    return id;
}

int OrderManager::CoolDownFor(OrderType type) const {
    if (refreshOrder_ || type == OrderType::Auto) return 0;
    // A wait of 60 with 15 taken off gives 45; a larger deduction stops at 0.
    if (type != OrderType::Village) return std::max(acceptOrderTimeCD_ - terms_.SubCD(), 0);
    return GuideManager::isPass(GuideId::AcceptConstructionOrder) ? kVillageOrderWait : 0;
}

void OrderManager::StartAutoTimer(int orderId) {
    const auto manager = DataStatic::player->GetManagerByManagerType(eManagerType::Warehouse, 1);
    const float wait = manager->GetCurrentOrderGap();
    autoOrderReceivingTime_.emplace_back(orderId, AutoOrderExt{manager->GetId(), wait, wait});
}

void OrderManager::AcceptOrderById(int orderId, bool isDouble) {
    const OrderPtr order = Find(orderId);
    if (!order) return;
    // Only an order still on offer is started, so a second call neither resets the deliveries nor
    // sets the multiplier again.
    if (order->GetValue() == OrderModel::kOffered) {
        order->SetValue(0);
        for (const PropPtr& reward : order->GetRVProps()) {
            if (isDouble && reward->GetPropId() != Const::FreeChest) reward->SetMultiple(2);
        }
        // Makes the offers that follow this order wait again.
        refreshOrder_ = false;
    }
    if (order->IsManual()) {
        // Accepting one manual order withdraws the others. The local pointer keeps the accepted
        // one alive until it is put back.
        std::erase_if(allOrders_, std::mem_fn(&OrderModel::IsManual));
        allOrders_.push_back(order);
    }
    Save();
    if (!order->IsAuto()) Report(*order, Const::GET_ORDER, Const::GET_MaterialOrder);
    Announce();
}

void OrderManager::SetOrderByOrderId(int orderId, int value) {
    const OrderPtr order = Find(orderId);
    if (!order) return;
    order->SetValue(value);
    if (order->GetStage() == OrderStage::Finish) {
        // An automatic order is paid at once; the others stay at Finish until CompleteOrderById is
        // called for them.
        if (order->IsAuto()) CompleteOrderById(orderId, false);
        NoteFirstDelivery();
    }
    Save();
    Announce();
}

void OrderManager::CompleteOrderById(int orderId, bool isDouble) {
    const OrderPtr order = Find(orderId);
    if (!order) return;
    PayRewards(*order, isDouble);
    if (order->IsVillage()) {
        ConstructionManager& yard = ConstructionManager::Inst();
        // Alternates between 0 and 1: 0 gives 1, and 1 gives 0.
        yard.SetOrderNum((yard.GetOrderNum() % 2 + 1) % 2);
    }
    // The replacements are made before the count below goes up, so claiming at a count of 1 still
    // chooses the 10-second wait for the next offers.
    RemoveOrderByOrderId(orderId, true);

    PlayerRecordModel& record = *DataStatic::playerRecord;
    record.SetOrderFinishedNum(NumberUtils::SaturatedAdd(record.GetOrderFinishedNum(), 1));
    // Automatic orders count towards the total, but not towards the reports, the missions or the
    // daily record.
    if (order->IsAuto()) return;
    Report(*order, Const::COMPLETER_ORDER, Const::COMPLETER_MaterialOrder);
    MissionManager::Inst().AddMissionCurrentValueByType(eMissionType::complete, eMissionChildType::Order, 1);
    record.RecordOrderCount_Daily();
}

void OrderManager::RemoveOrderByOrderId(int orderId, bool refreshNow) {
    const OrderPtr order = Find(orderId);
    if (!order) return;
    if (order->IsAuto()) {
        RemoveAutoOrder(order, refreshNow);
    } else if (order->IsVillage()) {
        // Replaces the order, since the method erases the old one before it makes the next.
        // CreateManualOrders does the same for its kind.
        CreateVillagerOrder();
    } else {
        CreateManualOrders();
    }
    Save();
    if (refreshNow) Announce();
    // Comes last, so that listeners find the list already changed and saved. The local pointer has
    // kept the removed order alive for them.
    EvtDispatcher::Trigger(Events::FinishOrder, {order});
}

void OrderManager::RemoveAutoOrder(const OrderPtr& order, bool refreshNow) {
    std::erase(allOrders_, order);
    std::erase_if(autoOrderReceivingTime_, [&](const auto& timer) { return timer.first == order->GetOrderId(); });
    // The dock reads the chapter's list, and would send a van for an order that is gone.
    Save();
    if (refreshNow) UpdateAutoOrderStage();
}

void OrderManager::ClearManualOrderCD() {
    for (const OrderPtr& order : AllWhere(allOrders_, &OrderModel::IsManual)) order->SetCD(0);
    Announce();
}

void OrderManager::RefreshManualOrder() {
    CreateManualOrders();
    ClearManualOrderCD();
}

void OrderManager::ClearVillageOrderCD() {
    if (const OrderPtr order = FirstWhere(allOrders_, &OrderModel::IsVillage)) order->SetCD(0);
    Announce();
}

void OrderManager::ChangeWareHouseProps(const Payload& payload) {
    for (const OrderPtr& order : allOrders_) {
        const PropPtr target = order->GetTarProp();
        // Payload item 0 is the old good's id and item 1 the new one's. The order's rewards and
        // deliveries stay as they are.
        if (target->GetPropId() != payload.Get<int>(0)) continue;
        target->SetPropId(payload.Get<int>(1));
        // A new model over the same record, which then shows the new good's name and icon.
        order->SetTarProp(std::make_shared<PropModel>(target->GetPropInfo()));
    }
}

void OrderManager::InspectGuideOrder() {
    // After a restart the dock is loading it already, and would wait for ever on an order that was replaced.
    if (allOrders_.size() == 1 && allOrders_[0]->GetTarNum() == 1 && allOrders_[0]->GetValue() == 0) return;
    allOrders_.clear();
    // The timers go with their orders, or UpdateAutoOrderStage would go on counting them against
    // the manager's number.
    autoOrderReceivingTime_.clear();
    // The prize is fixed as money, so no chest can be drawn. The rewards are reckoned from the
    // target drawn here, before it is cut down to a single case.
    const OrderPtr order = AddNewOrder(OrderType::Senior, Prize::Money);
    order->SetTarProp(PropModel::New(Const::Cutted, 1));
    order->SetValue(0);
    // AddNewOrder may have set a cool-down, which an accepted order has no use for.
    order->SetCD(0);
    Save();
    Announce();
}

void OrderManager::CompeleteGuideOrder() {
    // Reaches Finish without going through SetOrderByOrderId, so nothing is saved, announced or
    // paid from here.
    if (const OrderPtr order = FirstWhere(allOrders_, &OrderModel::IsManual)) order->SetValue(order->GetTarNum());
}
