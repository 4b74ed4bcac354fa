#pragma once

#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"

/// A route through the scene, written with the shorthand `route:` in its object's own space.
class Spline final : public Component {
public:
    /// Replaces the control points, in the object's own space.
    void SetPoints(std::vector<Vec3> points);

    bool IsClosed() const { return closed_; }
    float Length() const { return Shape().Length(); }
    int PointCount() const { return static_cast<int>(points_.size()); }
    /// How far along the route each control point is passed.
    const std::vector<float>& PointDistances() const { return Shape().PointDistances(); }
    /// Where in the world the route passes a control point.
    Vec3 PointPosition(int index) const { return At(PointDistances().at(index)).position; }
    /// The control point nearest to `position` seen from above; the first of equally near ones.
    int NearestPoint(Vec3 position) const;
    /// The world position and direction at a distance along the route.
    Curve::Place At(float distance) const;

    /// A control point; a template may write [x, z] for one on the ground.
    struct Point {
        Vec3 position;
    };

    QUELLAN_FIELDS(points_, closed_, corner_, smooth_);

private:
    const Curve& Shape() const;

    std::vector<Point> points_;
    bool closed_ = false;
    /// How far before a control point the route starts to turn.
    float corner_ = 2.5f;
    /// One flowing curve through the points instead of straight sides.
    bool smooth_ = false;
    mutable Curve shape_;
};

struct ReadContext;
class Value;
void ReadField(const Value& value, Spline::Point& point, const ReadContext&);
