#pragma once

#include "factory/scene/forklifts/GoodsForkliftCom.h"

class OrderTruckRootCom;

/// Loads the order dock's van from the warehouse. Take route i leads to warehouse pile i, and the one give route to
/// the van.
class OrderForkliftCom final : public GoodsForkliftCom {
public:
    void GoToTake() override;
    void GoToGive() override;
    /// All at once.
    void Give(int num) override { Take(GetCurrentCaseNum() - num); }
    void GiveAll() { Take(0); }

    Ref<OrderTruckRootCom> orderTruckPile;

    QUELLAN_DERIVED_FIELDS(GoodsForkliftCom, orderTruckPile);
};
