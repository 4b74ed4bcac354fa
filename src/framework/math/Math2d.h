#pragma once

#include <future>
#include <span>

#include "engine/core/Math.h"
#include "framework/math/Grid.h"

inline namespace CFramework {

/// Projectiles, polygons and grid filters in the plane. Angles are in degrees.
namespace Math2d {

float ParabolaGetHeight(float angle, float speed, float distance);
float ParabolaGetMaxDis(float speed, float angle);
/// The low launch angle that carries as far as `end` on level ground.
float ParabolaGetAngle(Vec3 start, Vec3 end, float speed);
/// How far the projectile has flown when it comes down through `height`; 0 when it never gets there.
float ParabolaGetDis(float speed, float angle, float height);

bool IsPointInsidePolygon(Vec2 point, std::span<const Vec2> corners, bool containEdge);
/// Whether the segments meet in exactly one point, ends included. Otherwise `intersection` is (0, 0).
bool SegmentIntersection(Vec2 p0, Vec2 p1, Vec2 q0, Vec2 q1, Vec2& intersection);

/// Blurs in place, so later cells read neighbours that are already blurred. A border of `radius` cells stays as it is.
void GaussianBlur(Grid<float>& grid, float sigma, int radius, bool isCircle);

// These run on a worker thread: leave the grid alone until the result is in.
std::future<void> GaussianBlurAsync(Grid<float>& grid, float sigma, int radius, bool isCircle);
std::future<Grid<float>> BilinearInterp(const Grid<float>& grid, int height, int width);
std::future<Grid<float>> ZoomBilinearInterpAsync(const Grid<float>& grid, int width, int height);

}  // namespace Math2d
}  // namespace CFramework
