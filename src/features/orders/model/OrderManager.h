#pragma once

#include <utility>

#include "engine/core/Object.h"
#include "features/orders/model/OrderTerms.h"
#include "framework/events/Payload.h"

/// The current chapter's warehouse orders: three manual offers of which one can be accepted, the warehouse manager's
/// automatic orders, and the yard's order. They live in the chapter's record.
///
/// Raises UpdateOrderStage after every change, and FinishOrder (a `std::shared_ptr<OrderModel>`) for every order that
/// goes, claimed or not. Listeners may call back in, so lists are handed out as copies.
class OrderManager final : public Object {
public:
    using OrderPtr = std::shared_ptr<OrderModel>;

    static OrderManager& Ins();

    /// Takes up the orders of the chapter that is now being played.
    void ChangerChapter() { Init(); }
    /// Stops it for good.
    void Dispose();

    /// With `isFirst`, a chapter that has no offers gets some, without a wait.
    ModelList<OrderModel> GetManualOrders(bool isFirst);
    ModelList<OrderModel> GetAutoOrders() const { return AllWhere(allOrders_, &OrderModel::IsAuto); }
    /// Made when it is missing; null until the yard is finished.
    OrderPtr GetVillageOrder();
    /// Throws for an order that is not automatic.
    AutoOrderExt GetAutoOrderCountDownByOrderId(int orderId) const;

    // An id that is not on the list is ignored.
    void AcceptOrderById(int orderId, bool isDouble);
    /// Sets how many cases have been delivered.
    void SetOrderByOrderId(int orderId, int value);
    /// Pays the order and replaces it. Whether it has been delivered is for the caller to ask.
    void CompleteOrderById(int orderId, bool isDouble);
    void RemoveOrderByOrderId(int orderId, bool refreshNow);

    void ClearManualOrderCD();
    void ClearVillageOrderCD();
    /// New offers, without a wait.
    void RefreshManualOrder();

    /// Replaces every order with the tutorial's: one sliced case, already accepted.
    void InspectGuideOrder();
    void CompeleteGuideOrder();

private:
    using Prize = OrderTerms::Prize;

    OrderManager() = default;

    void Init();
    void OnUpdate();
    void RunAutoTimer(OrderModel& order);
    void RunCoolDown(OrderModel& order);
    void UpdateAutoOrderStage();
    void ChangeWareHouseProps(const Payload& payload);

    void CreateManualOrders();
    void CreateVillagerOrder();
    OrderPtr AddNewOrder(OrderType type, Prize prize = Prize::Drawn, bool needVillageProp = false);
    int GetOrderId(bool isSenior) const;
    int CoolDownFor(OrderType type) const;
    void StartAutoTimer(int orderId);
    void RemoveAutoOrder(const OrderPtr& order, bool refreshNow);

    OrderPtr Find(int orderId) const { return FirstWith(allOrders_, &OrderModel::GetOrderId, orderId); }
    void Save() const;

    ModelList<OrderModel> allOrders_;
    /// By order id, oldest first.
    std::vector<std::pair<int, AutoOrderExt>> autoOrderReceivingTime_;
    OrderTerms terms_;
    double orderTime_ = 0;
    int orderTimeTen_ = 0;
    int acceptOrderTimeCD_ = 0;
    /// While it is set, new offers come without a wait.
    bool refreshOrder_ = false;
};
