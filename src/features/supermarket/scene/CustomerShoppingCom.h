#pragma once

#include "engine/scene/Component.h"

class GoodsShelvesCom;
class ShopWorkerCom;

/// One customer's visit: in at the entrance, to two shelves and a counter, and back to the car, which is their parent.
/// They pay a share of the machines' income whatever the shelves hold.
class CustomerShoppingCom final : public Component {
public:
    /// Sets off. Back at the car they raise OnCustomerCarMoveBack with the car and `splineIndex`.
    void Init(Vec3 enterPos, int splineIndex, std::vector<Ref<GoodsShelvesCom>> shelves,
              const std::vector<Ref<ShopWorkerCom>>& workers);

private:
    Routine Shop(Vec3 enterPos, int splineIndex, std::vector<Ref<GoodsShelvesCom>> shelves, Ref<ShopWorkerCom> worker);
    /// On arriving, turns to face along `facing` unless that is zero, and stands for a moment.
    Routine WalkTo(Vec3 place, Vec3 facing = Vec3(0));
    void Pay() const;
};
