/*
 * Holds a route's control points in the object's own space and builds the curve from them when it
 * is first asked for. Queries convert the result to world space each time, so moving the object
 * moves the route without a rebuild.
 */
#include "engine/motion/Spline.h"

#include <limits>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

QUELLAN_COMPONENT(Spline);

namespace {
const bool kShorthand = Template::AddShorthand("route", {"Spline"}, "points");
}

void ReadField(const Value& value, Spline::Point& point, const ReadContext&) {
    const Vec3 read = value.ToVec3();
    // The second of two numbers is z, not y: [3, 5] becomes (3, 0, 5).
    point.position = value.Items().size() == 2 ? Vec3(read.x, 0, read.y) : read;
}

void Spline::SetPoints(std::vector<Vec3> points) {
    points_.clear();
    for (const Vec3 position : points) points_.push_back({position});
    // Shape() compares only the number of points, so without this, four new points in place of
    // four old ones would keep the old curve.
    shape_ = {};
}

int Spline::NearestPoint(Vec3 position) const {
    int nearest = 0;
    float least = std::numeric_limits<float>::max();
    for (int index = 0; index < PointCount(); ++index) {
        const Vec3 offset = PointPosition(index) - position;
        // Height is ignored, and the strict comparison keeps the first of equals. With no points
        // the result is 0.
        if (const float distance = glm::length(Vec2(offset.x, offset.z)); distance < least) {
            least = distance;
            nearest = index;
        }
    }
    return nearest;
}

Curve::Place Spline::At(float distance) const {
    const Curve::Place local = Shape().At(distance);
    // A w of 0 keeps the object's position out of the direction.
    return {Owner().TransformPoint(local.position), Vec3(Owner().WorldMatrix() * Vec4(local.direction, 0))};
}

const Curve& Spline::Shape() const {
    if (shape_.PointDistances().size() != points_.size()) {
        std::vector<Vec3> positions;
        for (const Point& point : points_) positions.push_back(point.position);
        shape_ = smooth_ ? Curve::Smooth(positions, closed_) : Curve::Rounded(positions, corner_, closed_);
    }
    return shape_;
}
