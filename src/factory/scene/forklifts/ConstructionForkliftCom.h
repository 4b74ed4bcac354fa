#pragma once

#include "factory/scene/forklifts/SupplyForkliftCom.h"

/// Fills the construction yard's order. Take route i leads to warehouse pile i.
class ConstructionForkliftCom final : public SupplyForkliftCom {
public:
    void Init(std::shared_ptr<ForkliftModel> forkliftModel) override;
    /// Takes up, keeps or drops the yard's order.
    void UpdateOrderInfo();
    /// Counts the load into the order, if it still stands, and takes it off the forks.
    void DeliverLoad();

    void GoToTakeProps() override;
    void GoToGive() override;
    std::shared_ptr<PropModel> Wanted() const override { return curProp_; }
    void ChangeWareHouseProps(int cur, int tar) override;

    /// The route back when no pile holds the goods.
    Ref<Spline> FinieshSpline1;

    QUELLAN_DERIVED_FIELDS(SupplyForkliftCom, FinieshSpline1);

private:
    void OnCreate() override;
    void OnCaseGiven() override;

    std::shared_ptr<PropModel> curProp_;
    int orderId_ = 0;
};
