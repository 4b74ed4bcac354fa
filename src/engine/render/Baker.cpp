/*
 * Turns the pieces of a mesh cluster into world-space triangles with their light worked out per
 * vertex. BakeSurfaces keeps the faces turned to the camera and BakeShadow those turned to the
 * sun; both go through AddFacing, which tests faces in the piece's own space and writes shared
 * corners once. The scratch list `placed_` is a member, so one Baker cannot bake on two threads at
 * once.
 */
#include "engine/render/Baker.h"

#include <algorithm>

namespace {

constexpr uint32_t kUnplaced = UINT32_MAX;
/// Faces seen edge-on cover no pixel.
constexpr float kGrazing = 0.001f;
/// The sun reaches this far round the back of a curved surface.
constexpr float kWrap = 0.15f;
/// The warm light that the ground throws back on walls.
constexpr Vec3 kBounce{0.15f, 0.11f, 0.03f};
/// Walls darken towards their foot, where less of the sky reaches.
constexpr float kFootShade = 0.14f;
constexpr float kFootHeight = 1.6f;
constexpr float kGlint = 0.16f;
/// Anything lower is floor, and casts no shadow.
constexpr float kLowestCaster = 0.3f;

// Adding a half rounds to the nearest byte: 0.5 becomes 128, and 1 stays 255.
glm::u8vec4 Bytes(Vec4 colour) { return glm::u8vec4(glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f); }

/// Where one piece of a model stands in the world.
struct Pose {
    explicit Pose(const Mat4& placed) : matrix(placed), inverse(glm::inverse(glm::mat3(placed))) {}

    // A scale of 0 on an axis makes the determinant 0, so the inverse fills with infinities or
    // NaN. Such a piece has no usable normals and is skipped.
    bool IsSquashedFlat() const { return !std::isfinite(inverse[0].x + inverse[1].y + inverse[2].z); }
    Vec3 ToLocal(Vec3 direction) const { return glm::normalize(inverse * direction); }
    Vec3 Point(Vec3 local) const { return matrix * Vec4(local, 1.0f); }
    // Multiplying from the left applies the transposed inverse, which keeps normals upright under
    // uneven scaling: with x doubled, (1, 1, 0) turns towards (0.5, 1, 0).
    Vec3 Normal(Vec3 local) const { return glm::normalize(local * inverse); }

    Mat4 matrix;
    glm::mat3 inverse;
};

}  // namespace

// `glint_` is the normal that shines most: halfway between sun and camera, nudged towards +x and
// +z.
Baker::Baker(const Daylight& light, Vec3 towardsCamera)
    : light_(light),
      towardsSun_(glm::normalize(light.sun)),
      towardsCamera_(towardsCamera),
      glint_(glm::normalize(towardsSun_ + towardsCamera + Vec3(0.5f, 0, 0.3f))) {}

bool Baker::Matches(const Daylight& light, Vec3 towardsCamera) const {
    // The tolerance lets rounding in the camera's direction pass without counting as a change.
    return light == light_ && glm::distance(towardsCamera, towardsCamera_) < 1e-4f;
}

template <class MakeVertex>
void Baker::AddFacing(const Solid& solid, Vec3 direction, Batch& out, MakeVertex make) {
    // Maps each vertex of the solid to its index in `out`. It starts afresh for each solid, as the
    // numbers mean nothing for the next.
    placed_.assign(solid.vertices.size(), kUnplaced);
    for (const Solid::Triangle& triangle : solid.triangles) {
        if (glm::dot(triangle.normal, direction) < kGrazing) continue;
        for (const uint32_t corner : triangle.corners) {
            // Two visible triangles that share an edge add six indices but only four vertices.
            if (placed_[corner] == kUnplaced) {
                placed_[corner] = static_cast<uint32_t>(out.vertices.size());
                out.vertices.push_back(make(solid.vertices[corner]));
            }
            out.indices.push_back(placed_[corner]);
        }
    }
}

Vec4 Baker::Lit(Vec3 colour, Vec3 normal, float height) const {
    // Scaled so that level ground gets the full 1. With the sun's y at 0.8, a face side-on to it
    // gets 0.15 / 0.95, about 0.16, and one at -0.15 or beyond gets nothing.
    const float sun = Clamp01((glm::dot(normal, towardsSun_) + kWrap) / (towardsSun_.y + kWrap));
    // A wall has 0.86 of its light at height 0, 0.93 at 0.8 and all of it from 1.6 up. Faces that
    // point straight up are not darkened.
    const float foot =
        1.0f - kFootShade * (1.0f - std::max(normal.y, 0.0f)) * std::clamp(1.0f - height / kFootHeight, 0.0f, 1.0f);
    const Vec3 light = (light_.sky + kBounce * (1.0f - std::abs(normal.y)) + light_.sunlight * sun) * foot;
    float glint = std::max(0.0f, glm::dot(normal, glint_));
    // Four squarings raise it to the 16th power, which keeps the highlight small: 0.9 falls to
    // about 0.19.
    for (int squaring = 0; squaring < 4; ++squaring) glint *= glint;
    return {colour * light + glint * kGlint, sun};
}

void Baker::BakeSurfaces(const Mesh::Cluster& cluster, const Mat4& matrix, const Coat& coat, Surfaces& out) {
    for (const Mesh::Piece& piece : cluster.pieces) {
        const Pose pose(matrix * piece.matrix);
        if (pose.IsSquashedFlat()) continue;
        const Vec3 colour = light_.paint.Apply(coat.paint.Apply(piece.paint)).Rgb() * coat.tint * piece.brightness;
        const float opacity = piece.finish.opacity * coat.opacity;
        const Pattern& pattern = piece.finish.pattern;
        const float strength = pattern.thin ? -pattern.strength : pattern.strength;
        // Stripes are checks that stay in the middle of one row.
        const Vec2 offset =
            pattern.v == Vec3(0.0f) ? Vec2(coat.patternOffset.x + coat.patternOffset.y, 0.25f) : coat.patternOffset;

        // Opacity is tested first, so a see-through piece goes to `clear` even when it has a
        // pattern.
        Batch& batch = opacity < 1.0f ? out.clear : pattern.strength > 0.0f ? out.patterned : out.plain;
        AddFacing(*piece.solid, pose.ToLocal(towardsCamera_), batch, [&](const Solid::Vertex& vertex) {
            const Vec3 position = pose.Point(vertex.position);
            // Glowing pieces keep their plain colour and have no share of sunlight in alpha.
            Vec4 lit = piece.finish.glows ? Vec4(colour, 0.0f) : Lit(colour, pose.Normal(vertex.normal), position.y);
            // In the `clear` batch alpha means opacity, so the sun's share gives way.
            if (opacity < 1.0f) lit.a = opacity;
            const Vec2 place = Vec2(glm::dot(pattern.u, vertex.grain), glm::dot(pattern.v, vertex.grain)) + offset;
            return Batch::Vertex{position, Bytes(lit), {place, strength, pattern.scroll}};
        });
    }
}

void Baker::BakeShadow(const Mesh::Cluster& cluster, const Mat4& matrix, Batch& out) {
    for (const Mesh::Piece& piece : cluster.pieces) {
        const Pose pose(matrix * piece.matrix);
        // Judged by the top of the placed piece, so a low piece raised by its matrix does cast.
        if (pose.IsSquashedFlat() || piece.solid->extent.Moved(pose.matrix).high.y < kLowestCaster) continue;
        AddFacing(*piece.solid, pose.ToLocal(towardsSun_), out, [&](const Solid::Vertex& vertex) {
            return Batch::Vertex{pose.Point(vertex.position), {}, {}};
        });
    }
}
