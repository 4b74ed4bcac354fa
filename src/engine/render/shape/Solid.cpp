/*
 * Turns one part into vertices and triangles. Builder first makes the primitive, mostly by one of
 * two routes: a plan outline becomes a rim that Extrude raises and caps, or a side profile is
 * turned about the upright axis by Revolve. Stitch joins rows of vertices and Cap fills flat
 * outlines, all adding to one shared solid. Taper, lean and the turn onto another axis follow,
 * then the triangle normals are measured, and faceting comes last because it copies those normals.
 * Several primitives rework every vertex in the solid, so a Builder makes a single primitive.
 */
#include "engine/render/shape/Solid.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <set>
#include <span>

#include "engine/render/shape/Part.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTiny = 1e-5f;
/// Faces that meet at less than about 46 degrees are shaded as one curved surface.
constexpr float kSmoothCosine = 0.69f;
constexpr float kLargestAutoBevel = 0.14f;
constexpr float kAutoBevelShare = 0.17f;
/// A narrower bevel would be lost between pixels.
constexpr float kSmallestAutoBevel = 0.06f;

using Points = std::vector<Vec2>;

/// A point on the edge of a plan. A sharp corner is two of them in one place.
struct Rim {
    Vec2 point;
    Vec2 normal;
    Vec2 inward;  ///< Where a bevel of 1 moves the point.
};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Angle 0 looks along +z and a quarter turn along +x, so growing angles run clockwise in (x, z).
// Outlines made this way have to pass through Anticlockwise.
Vec2 Heading(float radians) { return {std::sin(radians), std::cos(radians)}; }
// On an anticlockwise outline the right of an edge is its outer side, which is how rims get their
// normals.
Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }
Vec3 Lift(Vec2 point, float y) { return {point.x, y, point.y}; }

template <class Vector>
Vector Unit(Vector vector) {
    // A vector too short to have a direction comes back as it is, so repeated points give zero and
    // not NaN.
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : vector;
}

/// The offset that keeps a corner at distance 1 from both of its edges.
Vec2 Mitre(Vec2 before, Vec2 after) { return (before + after) / std::max(1.0f + glm::dot(before, after), 0.3f); }

Points Pairs(std::span<const float> numbers) {
    Points points;
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

/// Replaces each corner by a curve that begins `radius` before it.
template <class Vector>
std::vector<Vector> RoundCorners(const std::vector<Vector>& points, float radius, bool closed, int steps) {
    if (radius <= 0.0f) return points;
    std::vector<Vector> rounded;
    const auto add = [&](Vector point) {
        if (rounded.empty() || glm::distance(rounded.back(), point) > 1e-3f) rounded.push_back(point);
    };
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        const Vector corner = points[i];
        if (!closed && (i == 0 || i + 1 == count)) {
            add(corner);
            continue;
        }
        const auto towards = [&](Vector other) {
            // Stopping at half the edge keeps the curves of two neighbouring corners from
            // overlapping: with radius 1 on an edge of 1.5, each takes 0.75.
            return corner + Unit(other - corner) * std::min(radius, glm::distance(other, corner) / 2);
        };
        const Vector from = towards(points[(i + count - 1) % count]), to = towards(points[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // A quadratic curve with the corner as its control point. One step gives just its two
            // ends, a straight cut across the corner.
            add(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    // When neighbouring curves meet halfway along the closing edge, the last point repeats the
    // first and would leave an edge of no length.
    if (closed && glm::distance(rounded.front(), rounded.back()) <= 1e-3f) rounded.pop_back();
    return rounded;
}

Points Anticlockwise(Points points) {
    // Twice the signed area, negative for a clockwise outline.
    float area = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    if (area < 0.0f) std::ranges::reverse(points);
    return points;
}

std::vector<Rim> RimOf(const Points& outline) {
    const Points points = Anticlockwise(outline);
    std::vector<Rim> rim;
    for (size_t i = 0, count = points.size(); i < count; ++i) {
        const Vec2 in = points[i] - points[(i + count - 1) % count], out = points[(i + 1) % count] - points[i];
        const Vec2 before = RightOf(Unit(in)), after = RightOf(Unit(out)), inward = -Mitre(before, after);
        // An octagon turns 45 degrees at each corner, with cosine 0.71, and gets one shared
        // normal. A hexagon turns 60, with cosine 0.5, and gets two rims in one place, so each
        // wall keeps its own flat shading.
        if (glm::dot(before, after) > kSmoothCosine) {
            // The longer edge has the say, so a flat wall stays flat up to its rounded corner.
            rim.push_back({points[i], Unit(RightOf(in + out)), inward});
        } else {
            rim.push_back({points[i], before, inward});
            rim.push_back({points[i], after, inward});
        }
    }
    return rim;
}

class Builder {
public:
    // Keeps references to the part and its numbers, so the part must outlive the builder.
    // AddPrimitive indexes the numbers without checking, so there must be enough of them for the
    // primitive.
    Builder(const Part& part, Detail detail, float scale)
        : part_(part), n_(part.numbers), detail_(detail), scale_(scale) {}

    // Deform works along the upright axis and so comes before LayDown. Measure needs the final
    // positions, and Facet needs the normals that Measure stores. The solid is moved out, so a
    // builder is good for one call.
    Solid Build() && {
        AddPrimitive();
        Deform();
        if (part_.axis != 'y') LayDown();
        Measure();
        if (part_.finish.faceted) Facet();
        return std::move(solid_);
    }

private:
    void AddPrimitive() {
        switch (part_.primitive) {
            case Primitive::Group: return;
            case Primitive::Box: return Box(n_[0], n_[1], n_[2]);
            case Primitive::Cylinder: return Cylinder(n_[0], n_[1]);
            // The profile runs from the centre of the base out to its edge and up to the tip, the
            // order in which Lathe's normals point outwards.
            case Primitive::Cone: return Lathe({{0, 0}, {n_[0], 0}, {0, n_[1]}});
            case Primitive::Ball: return Ball(n_.size() == 1 ? Vec3(n_[0]) : Vec3(n_[0], n_[1], n_[2]), -kPi / 2);
            // With one number the dome is as high as its radius; with two, the last is the height.
            case Primitive::Dome: return Ball({n_[0], n_.back(), n_[0]}, 0.0f);
            case Primitive::Lathe: return Lathe(Pairs(n_));
            case Primitive::Torus: return Torus(n_[0], n_[1]);
            case Primitive::Roof: return Prism(n_[0], {{-n_[2] / 2, 0}, {n_[2] / 2, 0}, {0, n_[1]}}, 0.0f);
            case Primitive::Wedge: return Prism(n_[0], {{-n_[2] / 2, 0}, {n_[2] / 2, 0}, {-n_[2] / 2, n_[1]}}, 0.0f);
            // Both ends are bevelled, so each has half the width to draw on.
            case Primitive::Prism: return Prism(n_[0], Outline(1), Bevel(n_[0] / 2));
            case Primitive::Slab: return Extrude(RimOf(Outline(1)), n_[0], Bevel(n_[0]), false);
            case Primitive::Star: return Extrude(RimOf(Star(n_[0], n_[1])), n_[2], 0.0f, false);
            case Primitive::Rect: return Cap(Anticlockwise(Rounded(Rectangle(n_[0], n_[1]))), 0.0f, kUp);
            case Primitive::Floor: return Floor(Pairs(n_));
            case Primitive::Disc: return Cap(Anticlockwise(Circle(n_[0])), 0.0f, kUp);
            // Running from the larger radius to the smaller makes the normal point up, whichever
            // way round the two were given.
            case Primitive::Ring: return Lathe({{std::max(n_[0], n_[1]), 0}, {std::min(n_[0], n_[1]), 0}});
            case Primitive::Polygon: return Cap(Anticlockwise(Outline(0)), 0.0f, kUp);
            case Primitive::Road: return Road(n_[0]);
            case Primitive::Pipe: return Pipe(n_[0]);
        }
    }

    int Sides(float radius) const {
        if (part_.sides > 0) return part_.sides;
        // The gap between a circle and its n-sided outline grows with radius / n², so a count that
        // follows the square root keeps the gap about even. At a scaled radius of 1 this gives 16
        // sides for Fine, 12 for Coarse and 8 otherwise. A count set on the part is used without
        // the limits.
        const float root = std::sqrt(radius * scale_);
        const float wanted = detail_ == Detail::Fine     ? 2 + 14 * root
                             : detail_ == Detail::Coarse ? 2 + 9 * root
                                                         : 3 + 5 * root;
        return std::clamp(2 * static_cast<int>(std::lround(wanted / 2)), 4, 32);
    }

    int CornerSteps() const {
        if (detail_ == Detail::Shadow) return 1;
        const float radius = part_.round * scale_;
        return radius > 2.0f ? 6 : radius > 0.5f || detail_ == Detail::Fine ? 3 : 2;
    }

    float Bevel(float thickness) const {
        if (detail_ == Detail::Shadow) return 0.0f;
        // At scale 1, a thickness of 1 gives 0.14, the cap. A thickness of 0.5 gives 0.085, and
        // 0.3 gives 0.051, which the last line drops as too narrow. A bevel set on the part is not
        // held to that minimum.
        const float bevel = part_.bevel.value_or(std::min(kLargestAutoBevel, thickness * kAutoBevelShare));
        // An automatic bevel is at most 0.14, so at scale 1 it never shows in Coarse; only a
        // larger set bevel or a larger scale gets past this.
        if (detail_ == Detail::Coarse) return bevel * scale_ > kLargestAutoBevel + kTiny ? bevel : 0.0f;
        return part_.bevel || bevel * scale_ >= kSmallestAutoBevel ? bevel : 0.0f;
    }

    Points Rounded(const Points& points) const { return RoundCorners(points, part_.round, true, CornerSteps()); }
    // The skipped numbers are those before the outline, such as a slab's thickness.
    Points Outline(size_t skip) const { return Rounded(Pairs(std::span(n_).subspan(skip))); }

    static Points Rectangle(float width, float depth) {
        const float x = width / 2, z = depth / 2;
        return {{-x, -z}, {x, -z}, {x, z}, {-x, z}};
    }

    Points Circle(float radius) const {
        const int sides = Sides(radius);
        const bool whole = part_.arc >= 360.0f;
        Points points;
        for (int i = 0; i < sides + (whole ? 0 : 1); ++i) points.push_back(Heading(Angle(i, sides)) * radius);
        // The centre turns an open arc into a pie slice. At 180 degrees the closing edge already
        // runs through it.
        if (!whole && part_.arc != 180.0f) points.emplace_back(0.0f);
        return points;
    }

    Points Star(float outer, float inner) const {
        const int corners = 2 * (part_.sides > 0 ? part_.sides : 5);
        Points points;
        // Taking off the first angle, which is -180 degrees for a full turn, puts the first outer
        // point on +z.
        for (int i = 0; i < corners; ++i)
            points.push_back(Heading(Angle(i, corners) - Angle(0, corners)) * (i % 2 ? inner : outer));
        return points;
    }

    /// An arc is centred on +z.
    float Angle(int step, int steps) const {
        // With an arc of 90 and 4 steps the angles run from -45 to 45 degrees. The steps divide
        // the arc and not the full circle, so a narrow arc gets finer sides.
        return glm::radians(part_.arc) * (static_cast<float>(step) / static_cast<float>(steps) - 0.5f);
    }

    uint32_t Add(Vec3 position, Vec3 normal) { return Add(position, normal, position); }
    uint32_t Add(Vec3 position, Vec3 normal, Vec3 grain) {
        solid_.vertices.push_back({position, normal, grain});
        return static_cast<uint32_t>(solid_.vertices.size() - 1);
    }
    uint32_t Next() const { return static_cast<uint32_t>(solid_.vertices.size()); }

    Vec3 AreaVector(const std::array<uint32_t, 3>& corners) const {
        const Vec3 origin = solid_.vertices[corners[0]].position;
        return glm::cross(solid_.vertices[corners[1]].position - origin, solid_.vertices[corners[2]].position - origin);
    }

    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        // Drops slivers without area, which arise wherever rows meet in a point or a sharp corner
        // holds two rims in one place. The empty normal is filled in by Measure.
        if (glm::length(AreaVector({a, b, c})) > kTiny / 10) solid_.triangles.push_back({{a, b, c}, {}});
    }

    /// Joins the rows of `width` vertices added since `first`.
    void Stitch(uint32_t first, uint32_t width, bool wraps) {
        // The last row has none after it, so the loop ends one row early. The end is read from
        // Next(), so stitch before adding vertices that are not part of the rows; Extrude does so
        // before it caps.
        for (uint32_t row = first; row + width < Next(); row += width) {
            for (uint32_t i = 0; i < (wraps ? width : width - 1); ++i) {
                const uint32_t a = row + i, b = row + (i + 1) % width;
                Triangle(a, b, b + width);
                Triangle(a, b + width, a + width);
            }
        }
    }

    /// Fills an anticlockwise outline, convex or not, by clipping ears.
    void Cap(const Points& points, float y, Vec3 normal) {
        const uint32_t first = Next();
        for (const Vec2 point : points) Add(Lift(point, y), normal);
        std::vector<uint32_t> left(points.size());
        std::iota(left.begin(), left.end(), 0);
        // Every corner that cannot be cut counts as a miss. A full round of misses means that no
        // ear is left, and the loop gives up with the rest unfilled instead of running for ever.
        for (size_t at = 0, misses = 0; left.size() > 2 && misses < left.size(); ++at) {
            at %= left.size();
            const uint32_t ia = left[(at + left.size() - 1) % left.size()], ib = left[at],
                           ic = left[(at + 1) % left.size()];
            const Vec2 a = points[ia], b = points[ib], c = points[ic];
            const auto inside = [&](uint32_t other) {
                const Vec2 p = points[other];
                // Points on the edges count as inside, with a little slack along the new cut from
                // c to a, so an ear is not cut through a point that touches it.
                return other != ia && other != ib && other != ic && Cross(b - a, p - a) >= 0 &&
                       Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= -kTiny;
            };
            const float turn = Cross(b - a, c - b);
            // A corner that turns right cannot be an ear. One that is almost straight skips both
            // tests and is removed, since Triangle drops it for want of area.
            if (std::abs(turn) > kTiny / 10 && (turn < 0 || std::ranges::any_of(left, inside))) {
                ++misses;
                continue;
            }
            Triangle(first + ia, first + ib, first + ic);
            // The next corner slides into this place and the loop's step passes over it, so cuts
            // spread around the outline instead of fanning from one point.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        }
    }

    /// The first pair of corners less the later ones. It is cut on one grid, so that no crack opens between cells.
    void Floor(const Points& corners) {
        std::set<float> xs, zs;
        for (const Vec2 corner : corners) {
            // Clamping keeps holes from widening the floor. It needs the lesser x and z in
            // corners[0]; the other way round, every corner would land on corners[1].
            const Vec2 inside = glm::min(glm::max(corner, corners[0]), corners[1]);
            xs.insert(inside.x);
            zs.insert(inside.y);
        }
        for (const float z : zs) {
            for (const float x : xs) Add({x, 0, z}, kUp);
        }
        Stitch(0, static_cast<uint32_t>(xs.size()), false);
        // Each hole edge inside the floor is a grid line, so a cell lies wholly in or out of a
        // hole and a triangle's centre decides for it. A 10 by 10 floor with a hole from 4 to 6
        // both ways has lines at 0, 4, 6 and 10: nine cells, of which the middle one goes.
        std::erase_if(solid_.triangles, [&](const Solid::Triangle& triangle) {
            Vec3 centre(0.0f);
            for (const uint32_t corner : triangle.corners) centre += solid_.vertices[corner].position / 3.0f;
            for (size_t hole = 2; hole < corners.size(); hole += 2) {
                if (Rect::FromCorners(corners[hole], corners[hole + 1]).Contains({centre.x, centre.z})) return true;
            }
            return false;
        });
    }

    void Extrude(const std::vector<Rim>& rim, float height, float bevel, bool bevelsBase) {
        // Two bevels may meet at half the height, and a single one may take all of it.
        bevel = std::min(bevel, bevelsBase ? height / 2 : height);
        const float baseBevel = bevelsBase ? bevel : 0.0f;
        const uint32_t first = Next();
        const auto face = [&](float y, Vec3 normal) {
            // These rows lie at the inner edge of a bevel but carry the normal of the flat face.
            // Shading then blends from wall to face across the bevel, and both of them stay flat.
            for (const Rim& r : rim) Add(Lift(r.point + r.inward * bevel, y), normal);
        };
        if (baseBevel > 0.0f) face(0.0f, -kUp);
        for (const float y : {baseBevel, height - bevel})
            for (const Rim& r : rim) Add(Lift(r.point, y), Lift(r.normal, 0.0f));
        if (bevel > 0.0f) face(height, kUp);
        Stitch(first, static_cast<uint32_t>(rim.size()), true);

        const auto inset = [&](float by) {
            Points points;
            for (const Rim& r : rim) {
                const Vec2 point = r.point + r.inward * by;
                // Two rims of one corner land on the same point, and Cap should get each point
                // once.
                if (points.empty() ||
                    (glm::distance(points.back(), point) > 1e-4f && glm::distance(points.front(), point) > 1e-4f))
                    points.push_back(point);
            }
            return points;
        };
        Cap(inset(bevel), height, kUp);
        Cap(inset(baseBevel), 0.0f, -kUp);
    }

    void Box(float width, float height, float depth) {
        // A set bevel can be wider than the box, and past half the width or depth its opposite
        // sides would cross.
        const float bevel = std::min({Bevel(std::min({width, height, depth})), width / 2, depth / 2});
        const Points corners = Rectangle(width, depth);
        if (bevel <= 0.0f || part_.round > 0.0f) return Extrude(RimOf(Rounded(corners)), height, bevel, false);
        std::vector<Rim> rim;
        Vec2 before(-1, 0);
        for (const Vec2 corner : corners) {
            const Vec2 after = -RightOf(before);
            // Cuts the upright edges as well. For a 2 by 2 box with bevel 0.1, the corner (-1, -1)
            // becomes (-1, -0.9) and (-0.9, -1). Both move inwards to (-0.9, -0.9) at the top, so
            // the corner closes in a small triangle.
            rim.push_back({corner - after * bevel, before, -before});
            rim.push_back({corner - before * bevel, after, -after});
            before = after;
        }
        Extrude(rim, height, bevel, false);
    }

    void Cylinder(float radius, float height) {
        std::vector<Rim> rim;
        if (part_.arc < 360.0f)
            rim = RimOf(Circle(radius));
        else
            for (const Vec2 point : Anticlockwise(Circle(radius))) rim.push_back({point, Unit(point), -Unit(point)});
        // Lying down, both ends are in view, so both are bevelled.
        Extrude(rim, height, std::min(radius, Bevel(std::min(radius, height))), part_.axis != 'y');
    }

    /// A side view, given as (z, y), made `width` wide.
    void Prism(float width, const Points& profile, float bevel) {
        // Extrude stands the profile up with its z along x and its y along z. The loop below moves
        // the axes round by one place, so the extruded height becomes the width along x, centred
        // on 0.
        Extrude(RimOf(profile), width, bevel, true);
        for (Solid::Vertex& v : solid_.vertices) {
            v.grain = v.position = Vec3(v.position.y - width / 2, v.position.z, v.position.x);
            v.normal = Vec3(v.normal.y, v.normal.z, v.normal.x);
        }
    }

    /// Turns (radius, height) points with their normals about the upright axis.
    void Revolve(const std::vector<std::pair<Vec2, Vec2>>& profile, int sides) {
        const bool whole = part_.arc >= 360.0f;
        // A full turn joins its last column to the first. An arc needs one more column for its far
        // end.
        const int width = whole ? sides : sides + 1;
        const uint32_t first = Next();
        for (const auto& [point, normal] : profile) {
            for (int i = 0; i < width; ++i) {
                const Vec2 out = Heading(Angle(i, sides));
                Add(Lift(out * point.x, point.y), Lift(out * normal.x, normal.y));
            }
        }
        Stitch(first, static_cast<uint32_t>(width), whole);
    }

    void Lathe(const Points& points) {
        std::vector<std::pair<Vec2, Vec2>> profile;
        float widest = 0.0f;
        for (size_t i = 0; i < points.size(); ++i) {
            // The right of an edge faces outwards when the profile climbs, so points go from
            // bottom to top. At least two are needed, as the first and last point borrow the
            // normal of their only edge.
            const auto normalOf = [&](size_t edge) { return RightOf(Unit(points[edge + 1] - points[edge])); };
            const Vec2 before = normalOf(i > 0 ? i - 1 : 0), after = normalOf(std::min(i, points.size() - 2));
            if (glm::dot(before, after) > kSmoothCosine - 0.1f) {
                profile.emplace_back(points[i], Unit(before + after));
            } else {
                profile.emplace_back(points[i], before);
                profile.emplace_back(points[i], after);
            }
            widest = std::max(widest, points[i].x);
        }
        Revolve(profile, Sides(widest));
    }

    void Ball(Vec3 radii, float fromLatitude) {
        const int sides = Sides((radii.x + radii.y + radii.z) / 3);
        // Rows take the same angle as sides do: with 16 sides a ball gets 8 rows and a dome 4.
        const int rows = std::max(
            2, static_cast<int>(std::lround(static_cast<float>(sides) * (kPi / 2 - fromLatitude) / (2 * kPi))));
        std::vector<std::pair<Vec2, Vec2>> profile;
        for (int row = 0; row <= rows; ++row) {
            const float latitude = glm::mix(fromLatitude, kPi / 2, static_cast<float>(row) / static_cast<float>(rows));
            const Vec2 out(std::cos(latitude), std::sin(latitude));
            profile.emplace_back(out, out);
        }
        Revolve(profile, sides);
        for (Solid::Vertex& v : solid_.vertices) {
            v.grain = v.position *= radii;
            // The sphere is made with radius 1 and then stretched. Normals are divided by the
            // radii, not multiplied, to stay square to the stretched surface.
            v.normal = Unit(v.normal / radii);
        }
    }

    void Torus(float radius, float thickness) {
        const int rows = detail_ == Detail::Fine && thickness * scale_ > 0.1f ? 6 : 4;
        std::vector<std::pair<Vec2, Vec2>> profile;
        // The last row repeats the first, because Stitch closes rows around but does not join the
        // last one to the first.
        for (int row = 0; row <= rows; ++row) {
            const Vec2 out = Heading(2 * kPi * static_cast<float>(row) / static_cast<float>(rows));
            profile.emplace_back(Vec2(radius, 0) + out * thickness, out);
        }
        Revolve(profile, Sides(radius));
    }

    void Pipe(float radius) {
        std::vector<Vec3> path;
        for (size_t i = 1; i + 2 < n_.size(); i += 3) path.emplace_back(n_[i], n_[i + 1], n_[i + 2]);
        path = RoundCorners(path, part_.round, false, CornerSteps());
        const int sides = Sides(radius);
        const auto along = [&](size_t edge) { return Unit(path[edge + 1] - path[edge]); };
        // Any direction square to the first edge will do. Up fails for an almost upright pipe, so
        // z stands in.
        Vec3 side = Unit(glm::cross(along(0), std::abs(along(0).y) > 0.99f ? Vec3(0, 0, 1) : kUp));
        float distance = 0.0f;
        const auto ring = [&](size_t i, float size, float facing) {
            const Vec3 before = along(i > 0 ? i - 1 : 0), forward = Unit(before + along(std::min(i, path.size() - 2)));
            // The side is carried from ring to ring and only straightened against the new
            // direction, which keeps the pipe from twisting. The rings must therefore be made in
            // path order.
            side = Unit(side - before * glm::dot(side, before));
            for (int k = 0; k < sides; ++k) {
                // The half step puts the corners of a four-sided pipe on the diagonals, so a level
                // one lies flat.
                const Vec2 turn = Heading(2 * kPi * (static_cast<float>(k) + 0.5f) / static_cast<float>(sides));
                const Vec3 out = side * turn.x + glm::cross(before, side) * turn.y;
                // Slides each point along the incoming edge into the plane that halves the bend,
                // so the pipe keeps its thickness on both sides. The floor of 0.3 limits the
                // stretch at very sharp bends.
                const Vec3 mitred = out - before * glm::dot(out, forward) / std::max(glm::dot(before, forward), 0.3f);
                Add(path[i] + mitred * size, facing == 0.0f ? Unit(mitred) : forward * facing,
                    {distance, turn.x, turn.y});
            }
            side = Unit(side - forward * glm::dot(side, forward));
        };
        // A ring of size 0 and one of full size make the flat end. The path's first ring repeats
        // the second with outward normals, so the end's edge stays sharp.
        ring(0, 0.0f, -1.0f);
        ring(0, radius, -1.0f);
        for (size_t i = 0; i < path.size(); ++i) {
            if (i > 0) distance += glm::distance(path[i - 1], path[i]);
            ring(i, radius, 0.0f);
        }
        ring(path.size() - 1, radius, 1.0f);
        ring(path.size() - 1, 0.0f, 1.0f);
        Stitch(0, static_cast<uint32_t>(sides), true);
    }

    /// A cut across a road.
    struct Section {
        Vec2 centre;
        Vec2 right;
        float distance;
    };

    void Road(float width) {
        const Points path = RoundCorners(Pairs(std::span(n_).subspan(1)), part_.round, part_.closed, CornerSteps());
        // A closed road has one section more than it has points: the last returns to the start but
        // keeps the full distance, so lengths do not jump back to 0 on the closing edge.
        const size_t count = path.size(), edges = part_.closed ? count : count - 1;
        const auto rightOf = [&](size_t edge) { return RightOf(Unit(path[(edge + 1) % count] - path[edge % count])); };
        std::vector<Section> sections;
        for (size_t i = 0; i <= edges; ++i) {
            // The mitre is longer than 1 in a bend, which keeps the width and the offset even
            // through it.
            const Vec2 right = part_.closed ? Mitre(rightOf(i + count - 1), rightOf(i))
                                            : Mitre(rightOf(i > 0 ? i - 1 : 0), rightOf(std::min(i, edges - 1)));
            const Vec2 centre = path[i % count] + right * part_.offset;
            sections.push_back(
                {centre, right,
                 i == 0 ? 0.0f : sections.back().distance + glm::distance(sections.back().centre, centre)});
        }
        if (part_.dash.x <= 0.0f) return Ribbon(sections, width);
        // Half a gap comes first, and only whole dashes are laid. On a length of 10, dashes of 2
        // with gaps of 1 start at 0.5, 3.5 and 6.5; one at 9.5 would run past the end.
        for (float from = part_.dash.y / 2; from + part_.dash.x <= sections.back().distance;
             from += part_.dash.x + part_.dash.y)
            Ribbon({SectionAt(sections, from), SectionAt(sections, from + part_.dash.x)}, width);
    }

    static Section SectionAt(const std::vector<Section>& sections, float distance) {
        const auto after =
            std::ranges::lower_bound(sections.begin() + 1, sections.end() - 1, distance, {}, &Section::distance);
        const Section& before = *(after - 1);
        const float t = (distance - before.distance) / std::max(after->distance - before.distance, kTiny);
        return {glm::mix(before.centre, after->centre, t), RightOf(Unit(after->centre - before.centre)), distance};
    }

    void Ribbon(const std::vector<Section>& sections, float width) {
        const float top = part_.height, half = width / 2;
        const auto strip = [&](Vec2 from, Vec2 to, float facing) {
            const uint32_t first = Next();
            for (const Section& s : sections)
                for (const Vec2 p : {from, to})
                    Add(Lift(s.centre + s.right * p.x, p.y), facing == 0.0f ? kUp : Lift(Unit(s.right) * facing, 0.0f),
                        {s.distance, p.y, p.x});
            Stitch(first, 2, false);
        };
        strip({-half, top}, {half, top}, 0.0f);
        // A road without height is just its top.
        if (top <= 0.0f) return;
        for (const float side : {-1.0f, 1.0f}) {
            strip({side * half, 0.0f}, {side * half, top}, side);
            if (part_.closed && part_.dash.x <= 0.0f) continue;
            // Each pass adds one wall and one end: the left wall with the start, the right wall
            // with the finish. A closed road without dashes has no ends.
            const Section& end = side < 0 ? sections.front() : sections.back();
            const uint32_t first = Next();
            for (const float y : {0.0f, top})
                for (const float x : {-half, half})
                    Add(Lift(end.centre + end.right * x, y), Lift(RightOf(Unit(end.right)) * -side, 0.0f));
            Stitch(first, 2, false);
        }
    }

    Vec2 HeightRange() const {
        Vec2 range(1e9f, -1e9f);
        for (const Solid::Vertex& v : solid_.vertices)
            range = {std::min(range.x, v.position.y), std::max(range.y, v.position.y)};
        return range;
    }

    /// Narrows and shifts the top against the base.
    void Deform() {
        const Vec2 range = HeightRange();
        const float height = range.y - range.x;
        // Flat parts have no height to divide by. A group has no vertices, so its range is
        // inverted and it also returns here.
        if ((part_.taper == Vec2(1.0f) && part_.lean == Vec2(0.0f)) || height < kTiny) return;
        for (Solid::Vertex& v : solid_.vertices) {
            const float t = (v.position.y - range.x) / height;
            const Vec2 plan(v.position.x, v.position.z), normal(v.normal.x, v.normal.z);
            const Vec2 slope = (plan * (part_.taper - 1.0f) + part_.lean) / height;
            v.position = Lift(plan * glm::mix(Vec2(1.0f), part_.taper, t) + part_.lean * t, v.position.y);
            // Tilts the normal by how far the wall now moves sideways per unit of height. With
            // radius 1, height 2 and taper 0.5, the wall at x = 1 has slope -0.25, so its normal
            // (1, 0, 0) becomes (1, 0.25, 0) before scaling to length 1.
            v.normal = Unit(Lift(normal, v.normal.y - glm::dot(normal, slope)));
        }
    }

    /// Points the upright axis along x or z and centres the part on it.
    void LayDown() {
        const Vec2 range = HeightRange();
        // The turn to z swaps two axes, which mirrors the part and reverses the order of triangle
        // corners. Measure does not rely on that order.
        const auto turn = [&](Vec3 v) { return part_.axis == 'x' ? Vec3(v.y, v.z, v.x) : Vec3(v.x, v.z, v.y); };
        for (Solid::Vertex& v : solid_.vertices) {
            v.grain = v.position = turn(v.position - kUp * (range.x + range.y) / 2.0f);
            v.normal = turn(v.normal);
        }
    }

    void Measure() {
        for (const Solid::Vertex& v : solid_.vertices) solid_.extent.Add(v.position);
        for (auto& [corners, normal] : solid_.triangles) {
            Vec3 outward(0.0f);
            for (const uint32_t corner : corners) outward += solid_.vertices[corner].normal;
            // The corner order may give either side, so the vertex normals decide which is
            // outward; the corners themselves are not reordered. The shortest area vector that
            // Triangle accepts, 1e-6, is scaled up to 0.1 here.
            normal = Normalized(AreaVector(corners) / kTiny);
            if (glm::dot(normal, outward) < 0.0f) normal = -normal;
        }
    }

    void Facet() {
        // Takes the shared vertices out so that Add refills an empty list, three to a triangle.
        // Corners that shared a vertex can then each have the normal of their own face.
        const std::vector<Solid::Vertex> shared = std::exchange(solid_.vertices, {});
        for (auto& [corners, normal] : solid_.triangles) {
            for (uint32_t& corner : corners) corner = Add(shared[corner].position, normal, shared[corner].grain);
        }
    }

    const Part& part_;
    const std::vector<float>& n_;
    Detail detail_;
    float scale_;
    Solid solid_;
};

}  // namespace

Solid Solid::Of(const Part& part, Detail detail, float scale) { return Builder(part, detail, scale).Build(); }
