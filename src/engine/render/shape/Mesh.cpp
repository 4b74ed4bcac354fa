/*
 * Flattens a tree of parts into placed solids, sorted into clusters, for one level of detail. The
 * assembler goes down the tree depth first: each copy of a part multiplies its matrix into a
 * context, which is handed to the parts of a named shape and then to the part's own members. Paint
 * swaps do not travel in that context but on a stack that grows and shrinks with the descent.
 * Solids are cached by part and size, so copies differ only in matrix, paint, brightness and
 * finish. The finished mesh is moved out of the assembler, which therefore builds just one.
 */
#include "engine/render/shape/Mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <span>

#include "engine/render/shape/Dice.h"
#include "engine/render/shape/Shape.h"

namespace {

using Matrices = std::vector<Mat4>;

constexpr float kClusterSize = 12.0f;
/// What is smaller than this shows as a speck from afar, and casts no shadow worth its triangles.
constexpr float kSmallestCoarsePart = 0.22f;
constexpr float kShortestShadow = 0.6f;
constexpr float kSmallestShadowArea = 0.3f;

Mat4 Shift(Vec3 by) { return glm::translate(Mat4(1.0f), by); }
Mat4 Turn(float degrees, Vec3 axis = {0, 1, 0}) { return glm::rotate(Mat4(1.0f), glm::radians(degrees), axis); }
Mat4 Stretch(Vec3 by) { return glm::scale(Mat4(1.0f), by); }

/// One random spot in each cell of a grid: random to the eye, yet never in a heap.
Matrices Scatter(float count, Vec2 size, Dice& dice) {
    // The grid follows the area's proportions, so the number of spots only comes near the count:
    // 12 on 4 by 3 gives 4 columns and 3 rows, but 5 on a square gives 2 columns and 3 rows, hence
    // 6.
    const int columns = std::max(1, static_cast<int>(std::lround(std::sqrt(count * size.x / std::max(size.y, 0.01f)))));
    const int rows = std::max(1, static_cast<int>(std::lround(count / static_cast<float>(columns))));
    Matrices moves;
    for (int cell = 0; cell < columns * rows; ++cell) {
        // Braces fix the order of the two draws, x before z, which keeps a seed's pattern the same
        // everywhere.
        const Vec2 jitter{dice.Signed(), dice.Signed()};
        const Vec2 spot =
            ((Vec2(cell % columns, cell / columns) + 0.5f + jitter * 0.42f) / Vec2(columns, rows) - 0.5f) * size;
        moves.push_back(Shift({spot.x, 0, spot.y}));
    }
    return moves;
}

/// Evenly along each leg of a path, facing the way it goes.
Matrices Along(const std::vector<float>& n) {
    Matrices moves;
    // The first number is the spacing, the rest are x and z pairs. The spacing bends to fit the
    // leg: 2 along a leg of 7 rounds to 4 steps, so copies stand at 0, 1.75, 3.5, 5.25 and 7, with
    // their z axis along the leg.
    for (size_t i = 1; i + 3 < n.size(); i += 2) {
        const Vec3 from(n[i], 0, n[i + 1]), leg = Vec3(n[i + 2], 0, n[i + 3]) - from;
        const int steps = std::max(1, static_cast<int>(std::lround(glm::length(leg) / std::max(n[0], 0.01f))));
        // Only the last leg places its end point; any other leg's end is the start of the next and
        // would be placed twice.
        const bool lastLeg = i + 4 == n.size();
        for (int step = 0; step < steps + (lastLeg ? 1 : 0); ++step)
            moves.push_back(Shift(from + leg * (static_cast<float>(step) / static_cast<float>(steps))) *
                            Turn(glm::degrees(std::atan2(leg.x, leg.z))));
    }
    return moves;
}

Matrices Moves(const Placement& placement, Dice& dice) {
    const std::vector<float>& n = placement.numbers;
    Matrices moves;
    switch (placement.kind) {
        case Placement::Kind::At: return {Shift({n[0], n[1], n[2]})};
        case Placement::Kind::Mirror: {
            Vec3 flip(1.0f);
            flip[static_cast<int>(n[0])] = -1.0f;
            // The unflipped copy stays, so a mirror doubles what is there.
            return {Mat4(1.0f), Stretch(flip)};
        }
        case Placement::Kind::Repeat:
            for (int i = 0; i < static_cast<int>(n[0]); ++i)
                moves.push_back(Shift(Vec3(n[1], n[2], n[3]) * static_cast<float>(i)));
            return moves;
        case Placement::Kind::Around:
            // Without a second number the copies share a full circle, 5 of them 72 degrees apart;
            // with one, that is the angle between neighbours.
            for (int i = 0; i < static_cast<int>(n[0]); ++i)
                moves.push_back(Turn((n.size() > 1 ? n[1] : 360.0f / n[0]) * static_cast<float>(i)));
            return moves;
        case Placement::Kind::Spots:
            for (size_t i = 0; i < n.size(); i += 2) moves.push_back(Shift({n[i], 0, n[i + 1]}));
            return moves;
        case Placement::Kind::Scatter: return Scatter(n[0], {n[1], n[2]}, dice);
        case Placement::Kind::Along: return Along(n);
        // Jumble adds no copies. It gets the single identity below, and Copies then turns and
        // resizes what is already there.
        case Placement::Kind::Jumble: break;
    }
    return {Mat4(1.0f)};
}

// Each rectangle is four numbers, the low x and z and then the high x and z. Points on the edge
// count as inside.
bool InsideAny(std::span<const float> rectangles, Vec3 point) {
    for (size_t i = 0; i < rectangles.size(); i += 4)
        if (point.x >= rectangles[i] && point.z >= rectangles[i + 1] && point.x <= rectangles[i + 2] &&
            point.z <= rectangles[i + 3])
            return true;
    return false;
}

Matrices Copies(const Part& part) {
    Dice dice(part.seed);
    Matrices copies = {Turn(part.rotation.y) * Turn(part.rotation.x, {1, 0, 0}) * Turn(part.rotation.z, {0, 0, 1}) *
                       Stretch(part.scale)};
    for (const Placement& placement : part.placements) {
        Matrices moved;
        // Moves multiply from the left, so placements act in the order written and multiply in
        // number: "at 2 0 0 around 4" makes a ring of radius 2, while "around 4 at 2 0 0" turns
        // four copies on the spot and then shifts them all.
        for (const Mat4& move : Moves(placement, dice))
            for (const Mat4& copy : copies) moved.push_back(move * copy);
        copies = std::move(moved);
        if (placement.kind == Placement::Kind::Jumble) {
            const float spread = placement.numbers.empty() ? 0.2f : placement.numbers[0];
            for (Mat4& copy : copies) {
                // Multiplied from the right, unlike the moves above, so each copy turns and grows
                // about its own origin and keeps its spot. A spread of 0.2 gives sizes from 0.8 to
                // 1.2.
                copy *= Turn(dice.Unit() * 360.0f);
                copy *= Stretch(Vec3(1.0f + dice.Signed() * spread));
            }
        }
    }
    return copies;
}

// Opacities multiply, so 0.5 within 0.5 leaves 0.25. Glow spreads downwards, and a shadow needs
// the consent of every level; the other settings stay the part's own.
Finish Inherit(Finish own, const Finish& outer) {
    own.opacity *= outer.opacity;
    own.glows |= outer.glows;
    own.castsShadow &= outer.castsShadow;
    return own;
}

class Assembler {
public:
    /// What a part takes over from the lines it stands under.
    struct Context {
        Mat4 matrix{1.0f};
        Paint paint;
        Finish finish;
        float brightness = 1.0f;
        /// Rectangles that the copies of a direct member stay out of.
        std::span<const float> avoid;
    };

    explicit Assembler(Detail detail) : detail_(detail) {}

    void Add(const std::vector<Part>& parts, const Context& outer) {
        for (const Part& part : parts) Add(part, outer);
    }

    Mesh Finished() && {
        for (auto& [cell, cluster] : clusters_) {
            // Models are written from the ground up; drawn the other way round, a GPU skips hidden pixels.
            std::ranges::reverse(cluster.pieces);
            mesh_.clusters.push_back(std::move(cluster));
        }
        return std::move(mesh_);
    }

private:
    void Add(const Part& part, const Context& outer) {
        Context context = outer;
        // These rectangles are for the members. The part's own copies are tested against
        // outer.avoid below.
        context.avoid = part.avoid;
        context.finish = Inherit(part.finish, outer.finish);
        // Coarse and shadow meshes both count as far. Returning here drops the members too, and
        // comes before the push below, so the stack of repaints stays balanced.
        if (detail_ == Detail::Fine ? part.finish.farOnly : part.finish.nearOnly) return;
        if (detail_ == Detail::Shadow && (!context.finish.castsShadow || context.finish.opacity < 1.0f)) return;
        // Pushed before the paint is resolved, so a part's repaint also reaches its own colour. A
        // part without a colour keeps the outer paint as it was resolved there.
        repaints_.push_back(&part.repaint);
        if (part.paint) context.paint = Repainted(*part.paint);

        const float scale = glm::length(Vec3(outer.matrix[0])) * std::max({part.scale.x, part.scale.y, part.scale.z});
        const auto& solid = SolidOf(part, scale);
        Dice dice(part.seed + 1);
        for (const Mat4& copy : Copies(part)) {
            // Tested before the outer matrix is applied, so the rectangles are in the coordinates
            // of the part that owns them.
            if (InsideAny(outer.avoid, copy[3])) continue;
            context.matrix = outer.matrix * copy;
            context.brightness = outer.brightness * (1.0f + dice.Signed() * part.finish.vary);
            if (!solid->triangles.empty()) AddPiece(solid, context);
            if (part.shape) Add(part.shape->Parts(), context);
            Add(part.members, context);
        }
        repaints_.pop_back();
    }

    // The innermost set goes first and outer sets see its result: with shirt=sky inside and
    // sky=gold outside, a shirt ends up gold.
    Paint Repainted(Paint paint) const {
        for (auto set = repaints_.rbegin(); set != repaints_.rend(); ++set) paint = (*set)->Apply(paint);
        return paint;
    }

    // Sizes are those after placing. For shadows, flat things drop out and the largest side of the
    // box decides: a pole 4 high and 0.1 thick has 0.4 and stays, one 0.05 thick has 0.2 and goes.
    bool IsWorthDrawing(const Extent& extent) const {
        const Vec3 size = extent.Size();
        const float longest = std::max({size.x, size.y, size.z});
        if (detail_ == Detail::Fine) return true;
        if (detail_ == Detail::Coarse) return longest >= kSmallestCoarsePart;
        return size.y > 0.0f && longest >= kShortestShadow &&
               std::max({size.x * size.y, size.y * size.z, size.x * size.z}) >= kSmallestShadowArea;
    }

    // Scales are rounded to powers of two, so 0.75 and 1.3 share the solid built for 1. The caller
    // holds the returned reference while members add further entries, which a std::map allows and
    // a container that moves its elements would not.
    const std::shared_ptr<const Solid>& SolidOf(const Part& part, float scale) {
        const float step = std::round(std::log2(std::max(scale, 0.01f)));
        auto& solid = solids_[{&part, step}];
        if (!solid) solid = std::make_shared<Solid>(Solid::Of(part, detail_, std::exp2(step)));
        return solid;
    }

    void AddPiece(const std::shared_ptr<const Solid>& solid, const Context& context) {
        const Extent extent = solid->extent.Moved(context.matrix);
        if (!IsWorthDrawing(extent)) return;

        // Wide floors stay out of the clusters of what stands on them, which they would keep from being culled.
        const bool wide = std::max(extent.Size().x, extent.Size().z) > 2 * kClusterSize;
        // Height is left out of the key, so a cluster is a whole column of the grid. A centre at x
        // = 17 falls in cell 1. All wide pieces share one cluster, which the flag keeps apart from
        // the ordinary cell 0.
        const glm::ivec3 cell = wide ? glm::ivec3(0) : glm::ivec3(glm::round(extent.Centre() / kClusterSize));
        Mesh::Cluster& cluster = clusters_[{wide, cell.x, cell.z}];
        cluster.extent.Add(extent);
        mesh_.extent.Add(extent);
        cluster.pieces.push_back({solid, context.matrix, context.paint, context.brightness, context.finish});
    }

    Detail detail_;
    std::vector<const PaintSet*> repaints_;
    std::map<std::array<int, 3>, Mesh::Cluster> clusters_;
    std::map<std::pair<const Part*, float>, std::shared_ptr<const Solid>> solids_;
    Mesh mesh_;
};

}  // namespace

Mesh Mesh::Of(const std::vector<Part>& parts, Detail detail) {
    Assembler assembler(detail);
    assembler.Add(parts, {});
    return std::move(assembler).Finished();
}
