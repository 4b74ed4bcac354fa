#pragma once

#include "engine/motion/SplineController.h"

/// What vehicles and lighter runners share: driving their object's SplineController and hearing of its control
/// points. Without a controller every operation does nothing.
class SplineDriver {
public:
    /// Starts from the beginning of `spline`, to stop at its end. With no spline the driver stands still.
    void SetSpline(const Ref<Spline>& spline, float speed);
    Ref<Spline> GetCurrentSpline() const;
    void PlaySpline();
    void PauseSpline();
    virtual void SetSpeed(float speed);
    void SetControllerClamping(Clamping mode);
    /// Reverses along the spline without turning round.
    void GoBack(bool back);
    bool IsBacking() const;
    int GetPointNum() const;
    /// Puts the object on a control point, which is not reported.
    void SetToPos(int index);

    virtual void OnReachPoint(int /*index*/) {}

protected:
    explicit SplineDriver(const Component& driver) : driver_(driver) {}
    ~SplineDriver() = default;

    SplineController* Controller() const;

private:
    const Component& driver_;
    mutable Ref<SplineController> controller_;
};
