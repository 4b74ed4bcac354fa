#pragma once

#include <span>

#include "engine/core/Math.h"

inline namespace CFramework {

/// Bounds and centres of outlines. An outline of 3-D points is read as (x, z); an empty one has its bounds at 0.
namespace GetCenterPointFunction {

float GetMinX(std::span<const Vec2> outline);
float GetMaxX(std::span<const Vec2> outline);
float GetMinY(std::span<const Vec2> outline);
float GetMaxY(std::span<const Vec2> outline);

/// The centre of the bounding box.
Vec2 GetCenterPoint(std::span<const Vec2> outline);
Vec2 GetCenterPoint(std::span<const Vec3> outline);

/// The centroid of the enclosed area.
Vec2 GetCenterOfGravityPoint(std::span<const Vec2> outline);
Vec2 GetCenterOfGravityPoint(std::span<const Vec3> outline);

/// Whether the point lies within the bounding box, edges included.
bool GetPointInArea(Vec3 point, std::span<const Vec3> outline);

}  // namespace GetCenterPointFunction
}  // namespace CFramework
