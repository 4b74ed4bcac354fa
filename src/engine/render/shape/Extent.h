/*
 * Keeps the bounds of points, and can bound them again after a matrix has moved them.
 */
#pragma once

#include "engine/core/Math.h"

/// An upright box round some points; empty until the first is added.
struct Extent {
    Vec3 low{1e9f};
    Vec3 high{-1e9f};

    bool Empty() const { return low.x > high.x; }
    Vec3 Centre() const { return (low + high) / 2.0f; }
    Vec3 Size() const { return high - low; }
    void Add(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    void Add(const Extent& other) {
        Add(other.low);
        Add(other.high);
    }
    Extent Moved(const Mat4& matrix) const {
        const Vec3 centre = matrix * Vec4(Centre(), 1.0f), half = Size() / 2.0f;
        Vec3 reach(0.0f);
        // Each matrix column adds its absolute share, so a box 2 by 2 turned 45 degrees about y
        // reaches 1.41 each way along x and z.
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
        return {centre - reach, centre + reach};
    }
};
