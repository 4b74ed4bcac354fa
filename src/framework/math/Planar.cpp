#include "framework/math/Planar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

inline namespace CFramework {

bool IsLegal(Vec3 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z); }

bool IsInArea(Vec3 point, std::span<const Vec3> corners) {
    bool inside = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 a = corners[i];
        const Vec3 b = i == 0 ? corners.back() : corners[i - 1];
        const bool straddles = (a.z > point.z) != (b.z > point.z);
        if (straddles && point.x - a.x < (point.z - a.z) * (b.x - a.x) / (b.z - a.z)) inside = !inside;
    }
    return inside;
}

bool IsINTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    constexpr float kTolerance = 0.01f;
    const auto area = [](Vec3 p, Vec3 q, Vec3 r) { return TriangleArea(IgnoreY(p), IgnoreY(q), IgnoreY(r)); };
    return std::abs(area(a, b, c) - (area(point, a, b) + area(point, b, c) + area(point, c, a))) <= kTolerance;
}

float TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs(a.x * b.y + b.x * c.y + c.x * a.y - a.x * c.y - b.x * a.y - c.x * b.y) / 2;
}

Vec3 GetVerticalPointOfLine(Vec3 point, Vec3 p1, Vec3 p2) {
    constexpr float kRunOfUprightLine = 0.01f;
    constexpr float kSteepest = std::numeric_limits<float>::max();
    const float run = p2.x == p1.x ? kRunOfUprightLine : p2.x - p1.x;
    const float slope = std::clamp((p2.z - p1.z) / run, -kSteepest, kSteepest);
    if (slope == 0) return {point.x, point.y, p1.z};
    const float x = (p1.x * slope + point.x / slope + point.z - p1.z) / (slope + 1 / slope);
    return {x, point.y, point.z - (x - point.x) / slope};
}

Vec3 GetCenter(std::span<const Vec3> points) {
    if (points.empty()) throw std::invalid_argument("No points have no centre");
    const Vec3 mean = std::accumulate(points.begin(), points.end(), Vec3(0)) / static_cast<float>(points.size());
    return {mean.x, points.front().y, mean.z};
}

float GetZRotAngle(Quat rotation) { return ToEuler(rotation).z; }

}  // namespace CFramework
