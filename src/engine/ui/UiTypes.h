#pragma once

#include "engine/core/Math.h"

class Value;
struct ReadContext;

/// Distances from the four sides of a rectangle.
/// In a template: one number, [sideways, upright] or [left, top, right, bottom].
struct Edges {
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inset(const Rect& area) const {
        return Rect::FromCorners(area.Min() + Vec2(left, bottom), area.Max() - Vec2(right, top));
    }

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A point of a rectangle as fractions from its bottom left.
/// In a template: [x, y], `center`, a side such as `top` or a corner such as `top-left`.
struct Alignment {
    Vec2 point{0.5f, 0.5f};
};

/// The part of its parent that a rectangle is tied to. In a template: an alignment, [minX, minY, maxX, maxY],
/// `stretch`, `stretch-x`, `stretch-y`, or a side to run along such as `top-stretch`.
struct Anchors {
    Vec2 min{0, 0};
    Vec2 max{1, 1};
};

void ReadField(const Value& value, Edges& field, const ReadContext&);
void ReadField(const Value& value, Alignment& field, const ReadContext&);
void ReadField(const Value& value, Anchors& field, const ReadContext&);
