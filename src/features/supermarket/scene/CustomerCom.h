#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/Subscriptions.h"

class CustomerShoppingCom;
class GoodsShelvesCom;
class ShopWorkerCom;
class Spline;
class SplineController;

/// The supermarket's traffic. While it is active, it sends a car to a free parking place every so often, lets the
/// driver shop, and sends the car away again.
class CustomerCom final : public Component {
public:
    float carSpeed = 15;
    float customerCarCD = 12;

    QUELLAN_FIELDS(carSpeed, customerCarCD, customCars_, customers_, shopSplines_, backSplines_, enterPosTrans_,
                   customerTarget_, shopWorkerList_);

private:
    void OnLoaded() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { subscriptions_.Release(); }

    void CreateCustomerCar();
    void ReachSupermarket(SplineController& car, int splineIndex);
    void OnCustomerCarMoveBack(const Payload& payload);

    /// Hidden originals. A customer's local position is where they get out of the car.
    std::vector<Ref<SplineController>> customCars_;
    std::vector<Ref<CustomerShoppingCom>> customers_;
    /// One of each for every parking place. Both end there: a car leaves by driving its way back from the end.
    std::vector<Ref<Spline>> shopSplines_, backSplines_;
    Ref<SceneObject> enterPosTrans_;
    std::vector<Ref<GoodsShelvesCom>> customerTarget_;
    std::vector<Ref<ShopWorkerCom>> shopWorkerList_;

    /// The parking places that are free.
    std::vector<int> splineIndexList_;
    float time_ = 0;
    Subscriptions subscriptions_;
};
