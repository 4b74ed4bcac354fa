#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

/// A curve guided by control points and measured by the distance travelled along it.
class Curve {
public:
    struct Place {
        Vec3 position;
        Vec3 direction;
    };

    Curve() = default;

    /// Straight from point to point, like a road; each corner is cut up to `radius` before its point.
    static Curve Rounded(std::span<const Vec3> points, float radius, bool closed);
    /// A Catmull-Rom curve through every point.
    static Curve Smooth(std::span<const Vec3> points, bool closed);

    float Length() const { return samples_.empty() ? 0 : samples_.back().distance; }
    /// How far along the curve each control point is passed, ascending.
    const std::vector<float>& PointDistances() const { return pointDistances_; }
    Place At(float distance) const;

private:
    struct Sample {
        Vec3 position;
        float distance;
    };

    void LineTo(Vec3 position);
    void MarkPoint() { pointDistances_.push_back(Length()); }

    std::vector<Sample> samples_;
    std::vector<float> pointDistances_;
};
