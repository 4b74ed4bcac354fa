/*
 * Answers overlap, ray and moving-sphere questions for a box that may be turned. The ray and
 * sphere tests take the line into the box's own frame, where the box is centred and unturned, and
 * share one crossing test. The axes must be at right angles and of length 1, so that distances
 * found in that frame also hold in the world. The overlap test instead looks for an axis along
 * which the two boxes lie apart.
 */
#include "engine/motion/OrientedBox.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kParallel = 1e-6f;

struct Crossing {
    float enter;
    float leave;
};

/// Where a line crosses a box centred on the origin, unless the box lies wholly behind it.
std::optional<Crossing> Cross(Vec3 origin, Vec3 direction, Vec3 halfSize) {
    Crossing crossing{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    for (int axis = 0; axis < 3; ++axis) {
        // A line that runs along a pair of faces never crosses them, and dividing would give huge
        // or undefined numbers. It misses if it starts outside the pair, otherwise this axis sets
        // no limit.
        if (std::abs(direction[axis]) < kParallel) {
            if (std::abs(origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        // From -5 heading +1 towards a half size of 1, a is 4 and b is 6; from 5 heading -1 they
        // swap, hence the min and max below.
        const float a = (-halfSize[axis] - origin[axis]) / direction[axis];
        const float b = (halfSize[axis] - origin[axis]) / direction[axis];
        crossing.enter = std::max(crossing.enter, std::min(a, b));
        crossing.leave = std::min(crossing.leave, std::max(a, b));
    }
    // A negative enter with a positive leave is kept: the line starts inside, and the callers
    // treat that differently.
    if (crossing.enter > crossing.leave || crossing.leave < 0) return std::nullopt;
    return crossing;
}

// Half the box's extent along `axis`, multiplied by the axis's length. The distance between
// centres is scaled alike, so the axes need not be normalised.
float Reach(const OrientedBox& box, Vec3 axis) { return glm::dot(glm::abs(axis * box.axes), box.halfSize); }

}  // namespace

bool OrientedBox::Overlaps(const OrientedBox& other) const {
    const Vec3 between = other.center - center;
    const auto separates = [&](Vec3 axis) {
        // Parallel edges have a cross product near zero, which can separate nothing. Boxes that
        // just touch count as overlapping.
        return glm::dot(axis, axis) > kParallel &&
               std::abs(glm::dot(between, axis)) > Reach(*this, axis) + Reach(other, axis);
    };
    // Two boxes are apart exactly when one of 15 axes separates them: three from each box, then
    // nine from pairs of edges.
    for (int i = 0; i < 3; ++i) {
        if (separates(axes[i]) || separates(other.axes[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(axes[i], other.axes[j]))) return false;
        }
    }
    return true;
}

std::optional<float> OrientedBox::RayDistance(Vec3 origin, Vec3 direction) const {
    const auto crossing = Cross((origin - center) * axes, direction * axes, halfSize);
    if (!crossing || crossing->enter < 0) return std::nullopt;
    return crossing->enter;
}

std::optional<float> OrientedBox::SweepDistance(Vec3 origin, float radius, Vec3 direction) const {
    constexpr float kTouching = 1e-3f;
    const Vec3 start = (origin - center) * axes;
    const Vec3 heading = direction * axes;
    const auto crossing = Cross(start, heading, halfSize + radius);
    if (!crossing) return std::nullopt;

    // The grown box has square corners where the true shape is round, so creep on by the gap that is left.
    for (float travelled = std::max(crossing->enter, 0.f); travelled <= crossing->leave;) {
        // For a half size of 1 and a radius of 1, a centre at (2, 2, 0) is (1, 1, 0) outside, so
        // the gap is 1.41 - 1 = 0.41. With a heading of length 1, moving by the gap cannot skip
        // past the contact.
        const Vec3 outside = glm::max(glm::abs(start + heading * travelled) - halfSize, Vec3(0));
        const float gap = glm::length(outside) - radius;
        // The steps shrink as the sphere nears contact, so a small tolerance ends the loop.
        if (gap <= kTouching) return travelled;
        travelled += gap;
    }
    return std::nullopt;
}

Vec3 OrientedBox::HalfBounds() const {
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
}
