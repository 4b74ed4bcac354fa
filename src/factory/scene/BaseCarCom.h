#pragma once

#include "factory/scene/BaseObjectCom.h"
#include "factory/scene/SplineDriver.h"

/// The base of every vehicle: it drives along splines or straight to a point, and waits behind another vehicle.
class BaseCarCom : public BaseObjectCom, public SplineDriver {
public:
    BaseCarCom() : SplineDriver(static_cast<const Component&>(*this)) {}

    /// The speed at which it drives on after a wait.
    virtual float GetNormalSpeed() const;
    virtual float GetCurrentSpeed() const;
    void SetSpeed(float speed) override;

    /// Leaves the spline and drives straight to `position` at its own height. At speed 0 it never arrives.
    void MoveTo(Vec3 position, float speed, Action onArrived);

    /// Stops while a vehicle is just ahead and looks again every second.
    void CheckIfNoCarOnFrontThenGo();
    void HasCarAndForceGo() { ignoreFrontCar = true; }

    bool isFrontHasCar = false;
    /// Drives on whatever is ahead. The subclasses clear it when the other vehicle is out of touch.
    bool ignoreFrontCar = false;
    /// Whether it forces its way on after a long wait.
    bool canForceGoIgnoreFrontCar = true;

    QUELLAN_FIELDS(canForceGoIgnoreFrontCar);

protected:
    bool IsAhead(const SceneObject& other) const;

private:
    bool IsFrontHasTransportTruck();

    float currentSpeed_ = 5;
    /// Those found ahead during the present wait.
    std::vector<Ref<BaseCarCom>> frontCars_;
};
