/*
 * Measures outlines given as lists of corners: their bounding box, its centre, and their centre of
 * gravity. Outlines in 3D are first flattened onto the ground plane, so the y of a resulting
 * `Vec2` is the z of the scene.
 */
#include "framework/math/GetCenterPointFunction.h"

#include <vector>

namespace {

struct Box {
    Vec2 min{0};
    Vec2 max{0};
};

Box BoundsOf(std::span<const Vec2> outline) {
    // An empty outline yields a box at the origin, so its extents and box centre are zero.
    if (outline.empty()) return {};
    // Starting from the first corner keeps the origin out of the box of an outline that lies away
    // from it.
    Box box{outline.front(), outline.front()};
    for (const Vec2 point : outline) box = {glm::min(box.min, point), glm::max(box.max, point)};
    return box;
}

std::vector<Vec2> Flatten(std::span<const Vec3> outline) {
    std::vector<Vec2> flat;
    for (const Vec3 point : outline) flat.emplace_back(point.x, point.z);
    return flat;
}

}  // namespace

inline namespace CFramework {
namespace GetCenterPointFunction {

float GetMinX(std::span<const Vec2> outline) { return BoundsOf(outline).min.x; }
float GetMaxX(std::span<const Vec2> outline) { return BoundsOf(outline).max.x; }
float GetMinY(std::span<const Vec2> outline) { return BoundsOf(outline).min.y; }
float GetMaxY(std::span<const Vec2> outline) { return BoundsOf(outline).max.y; }

Vec2 GetCenterPoint(std::span<const Vec2> outline) {
    const Box box = BoundsOf(outline);
    return (box.min + box.max) / 2.0f;
}

Vec2 GetCenterPoint(std::span<const Vec3> outline) { return GetCenterPoint(Flatten(outline)); }

Vec2 GetCenterOfGravityPoint(std::span<const Vec2> outline) {
    float area = 0;
    Vec2 moment(0);
    // Running up to and including the size, with the modulo, adds the closing edge from the last
    // corner to the first.
    for (size_t i = 1; i <= outline.size(); ++i) {
        const Vec2 corner = outline[i % outline.size()];
        const Vec2 previous = outline[i - 1];
        // Signed area of the triangle formed by the origin and this edge. The square (0,0), (2,0),
        // (2,2), (0,2) sums to an area of -4 and a moment of (-4,-4), which gives (1,1). The other
        // winding flips both signs, with the same result.
        const float triangle = (corner.x * previous.y - corner.y * previous.x) / 2;
        area += triangle;
        moment += (corner + previous) * triangle / 3.0f;
    }
    return moment / area;
}

Vec2 GetCenterOfGravityPoint(std::span<const Vec3> outline) { return GetCenterOfGravityPoint(Flatten(outline)); }

bool GetPointInArea(Vec3 point, std::span<const Vec3> outline) {
    const Box box = BoundsOf(Flatten(outline));
    const Vec2 flat(point.x, point.z);
    // Clamping leaves a point unchanged only inside the box, borders included. The test is against
    // the box, so an L-shaped outline also accepts points in its notch; height is ignored.
    return glm::clamp(flat, box.min, box.max) == flat;
}

}  // namespace GetCenterPointFunction
}  // namespace CFramework
