#pragma once

#include "factory/scene/BasePileCom.h"
#include "framework/events/Payload.h"

class OrderForkliftCom;
class OrderModel;
class OrderTruckCom;
class PropModel;
class Spline;
class WareHousePileCom;

/// The order dock. It sends for a van for one accepted order at a time and counts what the forklift loads into it. A
/// van waits for its order's goods, unless the warehouse is full of others: then it makes way for an order that they
/// fill, and when there is none, an automatic order that waits in vain gives way to one for what the warehouse holds.
/// The dock also shares the warehouse's capacity among the piles and keeps the saved stock in step with them.
class OrderTruckRootCom final : public BasePileCom {
public:
    void Init() { UpdateOrderStage(); }
    void RestoreOrders() { UpdateOrderStage(); }

    bool CanReceive() const override { return isTruckArrived_ && !IsTargetReached(); }
    bool IsTargetReached() const;
    using BasePileCom::Receive;
    /// A load of the forklift's.
    void Receive(const PropModel& load);

    /// Stores what lies in the piles as the warehouse's stock.
    void RecountStock();

    /// The order that is being loaded; null while there is none.
    std::shared_ptr<OrderModel> TarOrder;
    Ref<OrderForkliftCom> forklift;
    Ref<OrderTruckCom> currentTruck;

    QUELLAN_DERIVED_FIELDS(BasePileCom, forklift, spline_, truck_, wareHouses_);

private:
    void OnStart() override;

    void UpdateOrderStage();
    bool HoldsGoodsOf(const OrderModel& order) const;
    /// No pile takes another case.
    bool IsFull() const;
    /// The van waits for goods that cannot come in.
    bool IsStranded() const;
    void PollLater();
    void ReceiveOrder(std::shared_ptr<OrderModel> order);
    void RefreshWarehouseCapacity();
    bool IsAboutTarOrder(const Payload& payload) const;
    void FinishOrder(const Payload& payload);
    void CancelOrder(const Payload& payload);
    void ChangeWareHouseProps(const Payload& payload);
    void TruckGo();

    Ref<Spline> spline_;
    /// Copied for each order.
    Ref<OrderTruckCom> truck_;
    std::vector<Ref<WareHousePileCom>> wareHouses_;
    bool isTruckArrived_ = false;
};
