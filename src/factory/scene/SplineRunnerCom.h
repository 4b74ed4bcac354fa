#pragma once

#include "factory/scene/SplineDriver.h"

/// Runs something that is no station along a spline: a van, a visitor's car, a case on a conveyor.
class SplineRunnerCom : public Component, public SplineDriver {
public:
    SplineRunnerCom() : SplineDriver(static_cast<const Component&>(*this)) {}

    void OnReachPoint(int index) override;

    /// Runs at the last control point.
    Callback<SceneObject&> onFinishCb;
};
