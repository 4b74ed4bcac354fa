#pragma once

#include "engine/motion/Spline.h"

/// What a follower does at the end of its spline.
QUELLAN_ENUM(Clamping, Clamp, Loop);
/// Which way a follower points: where it is going, or with or against the spline whichever way it goes.
QUELLAN_ENUM(Facing, Travel, Forward, Backward);

/// Drives its object along a spline, in units a second of game time. It reports everything that it
/// passes, in order, but not the place it is put on. A listener may stop it, move it or destroy it.
class SplineController final : public Component {
public:
    /// Raised on passing `position` in one direction.
    struct Trigger {
        std::string name;
        float position = 0;
        bool backward = false;
        Action onReached;
    };

    const Ref<Spline>& GetSpline() const { return spline_; }
    /// Puts the object on `spline` at once, `position` units along it. An empty handle takes it off.
    void SetSpline(const Ref<Spline>& spline, float position = 0);
    float Position() const { return position_; }
    void SetPosition(float position);
    void SetToPoint(int index) { SetPosition(spline_->PointDistances().at(index)); }

    void Play() { SetEnabled(true); }
    void Pause() { SetEnabled(false); }

    float speed = 0;
    bool backward = false;
    Clamping clamping = Clamping::Clamp;
    Facing facing = Facing::Travel;
    /// Degrees a second; 0 turns at once.
    float turnSpeed = 0;

    std::vector<Trigger> triggers;
    Signal<int> onPointReached;
    /// Raised on coming to the clamped end that it is heading for.
    Signal<> onEndReached;

    QUELLAN_FIELDS(spline_, position_, speed, backward, clamping, facing, turnSpeed);

private:
    void OnUpdate() override;

    float End() const { return backward ? 0 : spline_->Length(); }
    /// The nearest place ahead at which there is something to report.
    float NextStop() const;
    /// False when a listener has put the object somewhere else.
    bool ReportPlace();
    void Place(float turnSeconds);

    Ref<Spline> spline_;
    float position_ = 0;
    int placements_ = 0;
};
