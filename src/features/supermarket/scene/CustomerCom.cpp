/*
 * Keeps cars coming to a fixed set of parking places. A place's index leaves splineIndexList_ when
 * its car is made and returns once that car has driven off, so a place has at most one car. A
 * single end-of-spline callback serves both directions and tells arrival from departure by the
 * car's backward flag. Between the two, the customer's own routine decides when to leave.
 */
#include "features/supermarket/scene/CustomerCom.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/motion/SplineController.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/supermarket/scene/CustomerShoppingCom.h"
#include "features/supermarket/scene/ShopFittings.h"
#include "framework/utils/RandomUtils.h"

QUELLAN_COMPONENT(CustomerCom);

void CustomerCom::OnLoaded() {
    // One index picks from both lists, so they must be equally long.
    if (shopSplines_.size() != backSplines_.size()) throw std::invalid_argument("every way in needs a way out");
}

void CustomerCom::OnCreate() {
    for (int i = 0; i < std::ssize(shopSplines_); ++i) splineIndexList_.push_back(i);
    subscriptions_.Listen(Events::OnCustomerCarMoveBack, Bind(this, &CustomerCom::OnCustomerCarMoveBack));
}

void CustomerCom::OnUpdate() {
    time_ += Clock::DeltaTime();
    if (time_ < customerCarCD) return;
    // The timer restarts even when every place is taken, so a freed place may wait up to a full
    // interval, 12 seconds by default.
    time_ = 0;
    CreateCustomerCar();
}

void CustomerCom::CreateCustomerCar() {
    if (splineIndexList_.empty()) return;
    const int index = RandomUtils::GetRand(splineIndexList_);
    std::erase(splineIndexList_, index);

    const Ref<SceneObject> object = RandomUtils::GetRand(customCars_)->Owner().Clone(OwnerRef());
    object->SetName("Car" + std::to_string(index));
    object->SetActive(true);
    const Ref<SplineController> car = object->GetComponent<SplineController>();
    car->SetSpline(shopSplines_[index]);
    car->speed = carSpeed;
    car->onEndReached.Add(Closure(this, [this, car, index] {
        if (!car->backward) return ReachSupermarket(*car, index);
        splineIndexList_.push_back(index);
        car->Owner().Destroy();
    }));
}

void CustomerCom::ReachSupermarket(SplineController& car, int splineIndex) {
    // The car stands at the end of its way in until OnCustomerCarMoveBack gives it speed again.
    car.speed = 0;
    car.GetComponent<AudioSource>()->Play();
    // Cloned under the car because the customer later sends its parent as the car to move.
    const Ref<SceneObject> customer = RandomUtils::GetRand(customers_)->Owner().Clone(car.OwnerRef());
    customer->SetName("Customer");
    customer->SetActive(true);
    customer->GetComponent<CustomerShoppingCom>()->Init(enterPosTrans_->Position(), splineIndex, customerTarget_,
                                                        shopWorkerList_);
}

void CustomerCom::OnCustomerCarMoveBack(const Payload& payload) {
    const Ref<SplineController> car = payload.Get<Ref<SceneObject>>(0)->GetComponent<SplineController>();
    const Ref<Spline>& wayOut = backSplines_.at(payload.Get<int>(1));
    // Set so that the next end reached counts as the departure and frees the place.
    car->backward = true;
    // Starts at the far end: a way out 40 units long is driven from 40 down to 0.
    car->SetSpline(wayOut, wayOut->Length());
    car->speed = carSpeed;
}
