#pragma once

#include <span>

#include "engine/core/Math.h"

// Geometry on the ground plane (x, z) of the scene.
inline namespace CFramework {

inline Vec2 IgnoreY(Vec3 point) { return {point.x, point.z}; }
inline float DistanceXZ(Vec3 a, Vec3 b) { return glm::distance(IgnoreY(a), IgnoreY(b)); }
inline float DistanceXY(Vec3 a, Vec3 b) { return glm::distance(Vec2(a), Vec2(b)); }
/// The product, coordinate by coordinate.
inline Vec3 SimplePlus(Vec3 a, Vec3 b) { return a * b; }
/// Whether every coordinate is finite.
bool IsLegal(Vec3 vector);

/// A point on a left edge counts as inside, on a right edge as outside.
bool IsInArea(Vec3 point, std::span<const Vec3> corners);
bool IsINTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c);
float TriangleArea(Vec2 a, Vec2 b, Vec2 c);
/// The foot of the perpendicular from the point to the line through `p1` and `p2`, at the point's own height.
Vec3 GetVerticalPointOfLine(Vec3 point, Vec3 p1, Vec3 p2);
/// The mean of the points, at the height of the first. Throws when there are none.
Vec3 GetCenter(std::span<const Vec3> points);
/// The Euler angle about z, from 0 to 360.
float GetZRotAngle(Quat rotation);

}  // namespace CFramework
