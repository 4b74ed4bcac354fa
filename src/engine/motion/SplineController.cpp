/*
 * Moves an object along a spline by spending each frame's time from one stop to the next, a stop
 * being a control point, a trigger or the end. At each stop the listeners are called before the
 * move goes on, so a long frame still reports everything in order. Since a listener may move the
 * object or destroy it, a placement counter tells the loop when to give up the rest of the frame.
 */
#include "engine/motion/SplineController.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/motion/Turning.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(SplineController);

void SplineController::SetSpline(const Ref<Spline>& spline, float position) {
    spline_ = spline;
    SetPosition(position);
}

void SplineController::SetPosition(float position) {
    // Counted even when the position stays the same, so that ReportPlace() notices any placement
    // by a listener.
    ++placements_;
    position_ = spline_ ? std::clamp(position, 0.0f, spline_->Length()) : 0;
    if (spline_) Place(0);
}

void SplineController::OnUpdate() {
    float seconds = Clock::DeltaTime();
    while (spline_ && speed > 0 && seconds > 0 && IsRunning()) {
        if (position_ == End()) {
            // On a spline of no length, looping would spend no time and never finish.
            if (clamping == Clamping::Clamp || spline_->Length() == 0) return;
            // Wraps to the opposite end: 0 when going forward, the full length when going
            // backward. That place is reported too.
            position_ = spline_->Length() - End();
            if (!ReportPlace()) return;
            continue;
        }
        const float stop = NextStop();
        const float needed = std::abs(stop - position_) / speed;
        const float spent = std::min(needed, seconds);
        const float reached = position_ + (backward ? -speed : speed) * spent;
        // At speed 4, from 9 to a stop at 10, a frame of 0.5 s spends 0.25 s here and keeps 0.25
        // s. The position is set to the stop itself because the reports compare with ==, which a
        // rounded sum could fail.
        position_ = spent == needed ? stop : backward ? std::max(reached, stop) : std::min(reached, stop);
        seconds -= spent;
        Place(spent);
        if (position_ == stop && !ReportPlace()) return;
    }
}

float SplineController::NextStop() const {
    float stop = End();
    const auto consider = [&](float place) {
        // Strict comparisons leave out the current place, which would otherwise be a stop again
        // without any progress. A trigger beyond the end is no stop of its own; ReportPlace()
        // clamps it to the end.
        if (backward ? place < position_ && place > stop : place > position_ && place < stop) stop = place;
    };
    for (const float place : spline_->PointDistances()) consider(place);
    for (const Trigger& trigger : triggers) consider(trigger.position);
    return stop;
}

bool SplineController::ReportPlace() {
    const int placements = placements_;
    const auto isUndisturbed = [&] { return placements == placements_ && !Owner().IsDestroyPending(); };
    // Read before any listener runs, since one may change the direction or the clamping.
    const bool atClampedEnd = position_ == End() && clamping == Clamping::Clamp;

    // The check comes first in each condition, because a listener may have taken away the spline
    // that the rest of it reads.
    for (int index = 0; isUndisturbed() && index < spline_->PointCount(); ++index) {
        if (spline_->PointDistances()[index] == position_) onPointReached(index);
    }
    for (size_t i = 0; isUndisturbed() && i < triggers.size(); ++i) {
        const float place = std::clamp(triggers[i].position, 0.0f, spline_->Length());
        if (place == position_ && triggers[i].backward == backward) triggers[i].onReached();
    }
    if (isUndisturbed() && atClampedEnd) onEndReached();
    return isUndisturbed();
}

void SplineController::Place(float turnSeconds) {
    const Curve::Place place = spline_->At(position_);
    const bool reversed = facing == Facing::Backward || (facing == Facing::Travel && backward);
    const Vec3 heading = reversed ? -place.direction : place.direction;
    Owner().SetPosition(place.position);
    if (turnSpeed > 0) {
        TurnTowards(Owner(), heading, turnSpeed * turnSeconds);
    } else {
        Owner().SetRotation(LookRotation(heading));
    }
}
