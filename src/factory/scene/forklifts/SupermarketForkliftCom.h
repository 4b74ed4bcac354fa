#pragma once

#include "factory/scene/forklifts/SupplyForkliftCom.h"

/// Brings the supermarket's ordered goods to its shelves. Take routes 0 to 2 lead to the warehouse piles from the
/// parking place, and 3 to 5 from the shop.
class SupermarketForkliftCom final : public SupplyForkliftCom {
public:
    void Init(std::shared_ptr<ForkliftModel> forkliftModel) override;
    /// Takes up the goods that are on their way to the shop.
    void UpdateSupermarketOrder();

    void GoToTakeProps() override;
    void GoToGive() override;
    std::shared_ptr<PropModel> Wanted() const override {
        return produceProps_.empty() ? nullptr : produceProps_.front();
    }
    void ChangeWareHouseProps(int cur, int tar) override;

    /// The route back from a pile that it found empty.
    Ref<Spline> FinieshSpline2;

    QUELLAN_DERIVED_FIELDS(SupplyForkliftCom, FinieshSpline2);

private:
    void OnCreate() override;
    void OnCaseGiven() override;

    /// Still to bring.
    std::vector<std::shared_ptr<PropModel>> produceProps_;
};
