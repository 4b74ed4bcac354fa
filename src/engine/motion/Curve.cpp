/*
 * Lays a curve as a row of straight pieces, each sample storing the distance travelled so far.
 * Rounded and Smooth both feed positions to LineTo and mark where each control point is passed; At
 * then searches the samples by distance. LineTo drops a position that all but repeats the last
 * sample, so distances strictly ascend and At can divide by the gap between neighbours.
 */
#include "engine/motion/Curve.h"

#include <algorithm>

namespace {

constexpr int kStepsPerBend = 10;
constexpr float kSamePlace = 1e-4f;

/// The control point at any index: a closed curve wraps round and an open one repeats its ends.
Vec3 PointAt(std::span<const Vec3> points, int index, bool closed) {
    // Adding count first keeps the remainder from going negative: with 4 points, index -1 becomes
    // 3.
    const int count = static_cast<int>(points.size());
    return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

/// Where a corner's bend meets the side towards `neighbour`. Two bends never share more than the side.
Vec3 BendEnd(Vec3 corner, Vec3 neighbour, float radius) {
    const float side = glm::distance(corner, neighbour);
    // With a side of 4 and a radius of 3 the share would be 0.75; it is cut to 0.5, so the bend
    // starts 2 from the corner and leaves the other half to the neighbour.
    return side < kSamePlace ? corner : glm::mix(corner, neighbour, std::min(radius / side, 0.5f));
}

}  // namespace

Curve Curve::Rounded(std::span<const Vec3> points, float radius, bool closed) {
    Curve curve;
    const int count = static_cast<int>(points.size());
    // A control point is passed in the middle of its bend, so the curve is laid in half bends.
    const auto layHalfBend = [&](int index, float from) {
        const Vec3 corner = PointAt(points, index, closed);
        const bool isEnd = !closed && (index == 0 || index == count - 1);
        // A radius of 0 at an open end puts `in` and `out` on the corner itself, so the bend
        // shrinks to one point and the curve starts and stops exactly there.
        const Vec3 in = BendEnd(corner, PointAt(points, index - 1, closed), isEnd ? 0 : radius);
        const Vec3 out = BendEnd(corner, PointAt(points, index + 1, closed), isEnd ? 0 : radius);
        for (int step = 0; step <= kStepsPerBend; ++step) {
            const float t = from + 0.5f * static_cast<float>(step) / kStepsPerBend;
            // A quadratic Bezier curve from `in` to `out`, pulled towards the corner. From 0 it
            // covers t up to 0.5, and from 0.5 the rest.
            curve.LineTo(glm::mix(glm::mix(in, corner, t), glm::mix(corner, out, t), t));
        }
    };
    for (int index = 0; index < count; ++index) {
        if (index > 0) layHalfBend(index, 0);
        curve.MarkPoint();
        layHalfBend(index, 0.5f);
    }
    // Point 0 began with its second half bend, so its first half is laid last to close the loop.
    if (closed && count > 0) layHalfBend(0, 0);
    return curve;
}

Curve Curve::Smooth(std::span<const Vec3> points, bool closed) {
    Curve curve;
    const int count = static_cast<int>(points.size());
    for (int index = 0; index < count; ++index) {
        curve.LineTo(points[index]);
        curve.MarkPoint();
        if (!closed && index == count - 1) break;

        const Vec3 a = PointAt(points, index - 1, closed);
        const Vec3 b = points[index];
        const Vec3 c = PointAt(points, index + 1, closed);
        const Vec3 d = PointAt(points, index + 2, closed);
        for (int step = 1; step < kStepsPerBend; ++step) {
            const float t = static_cast<float>(step) / kStepsPerBend;
            curve.LineTo(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
        // The steps above stop short of t = 1, and the control point itself is laid here, free of
        // rounding.
        curve.LineTo(c);
    }
    return curve;
}

Curve::Place Curve::At(float distance) const {
    if (samples_.size() < 2) return {samples_.empty() ? Vec3(0) : samples_.front().position, Vec3(0, 0, 1)};

    // The first and last samples are left out of the search, so `to` always has one before it and
    // is never past the end. Distances beyond either end are held there by the clamp on t.
    const auto to = std::ranges::upper_bound(samples_.begin() + 1, samples_.end() - 1, distance, {}, &Sample::distance);
    const auto from = to - 1;
    const float t = std::clamp((distance - from->distance) / (to->distance - from->distance), 0.f, 1.f);
    return {glm::mix(from->position, to->position, t), glm::normalize(to->position - from->position)};
}

void Curve::LineTo(Vec3 position) {
    if (samples_.empty()) {
        samples_.push_back({position, 0});
    } else if (const float step = glm::distance(samples_.back().position, position); step > kSamePlace) {
        samples_.push_back({position, Length() + step});
    }
}
