#pragma once

#include <algorithm>

#include "engine/core/Math.h"

inline namespace CFramework {

/// A quadratic curve from `start` to `end`, pulled toward `middle`, that takes a given time.
class Bezier {
public:
    Bezier(Vec3 start, Vec3 end, Vec3 middle, float time) : start_(start), end_(end), middle_(middle), time_(time) {}

    Vec3 GetPointAt(float seconds) const {
        const float u = std::clamp(seconds / time_, 0.0f, 1.0f);
        const Vec3 a = start_ + (middle_ - start_) * u;
        const Vec3 b = middle_ + (end_ - middle_) * u;
        return a + (b - a) * u;
    }

private:
    Vec3 start_;
    Vec3 end_;
    Vec3 middle_;
    float time_;
};

}  // namespace CFramework
