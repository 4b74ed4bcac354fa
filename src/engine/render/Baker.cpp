#include "engine/render/Baker.h"

#include <algorithm>

namespace {

constexpr uint32_t kUnplaced = UINT32_MAX;
/// Faces seen edge-on cover no pixel.
constexpr float kGrazing = 0.02f;
/// The sun reaches this far round the back of a curved surface.
constexpr float kWrap = 0.15f;
/// The warm light that the ground throws back on walls.
constexpr Vec3 kBounce{0.09f, 0.06f, 0.0f};
/// Walls darken towards their foot, where less of the sky reaches.
constexpr float kFootShade = 0.14f;
constexpr float kFootHeight = 1.6f;
constexpr float kGlint = 0.16f;
/// Anything lower is floor, and casts no shadow.
constexpr float kLowestCaster = 0.3f;

glm::u8vec4 Bytes(Vec4 colour) { return glm::u8vec4(glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f); }

/// A world direction in the model's frame; zero, so that nothing faces it, when the model is squashed flat.
Vec3 Local(const glm::mat3& basis, Vec3 direction) {
    return std::abs(glm::determinant(basis)) < 1e-9f ? Vec3(0.0f) : glm::normalize(glm::inverse(basis) * direction);
}

}  // namespace

Baker::Baker(const Daylight& light, Vec3 towardsCamera)
    : light_(light),
      towardsSun_(glm::normalize(light.sun)),
      towardsCamera_(towardsCamera),
      glint_(glm::normalize(towardsSun_ + towardsCamera + Vec3(0.5f, 0, 0.3f))) {}

bool Baker::Matches(const Daylight& light, Vec3 towardsCamera) const {
    return light == light_ && glm::distance(towardsCamera, towardsCamera_) < 1e-4f;
}

template <class MakeVertex>
void Baker::AddFacing(const Mesh::Piece& piece, Vec3 direction, Batch& out, MakeVertex make) {
    placed_.assign(piece.vertices.size(), kUnplaced);
    for (const Mesh::Triangle& triangle : piece.triangles) {
        if (glm::dot(triangle.normal, direction) < kGrazing) continue;
        for (const uint32_t corner : triangle.corners) {
            if (placed_[corner] == kUnplaced) {
                placed_[corner] = static_cast<uint32_t>(out.vertices.size());
                out.vertices.push_back(make(piece.vertices[corner]));
            }
            out.indices.push_back(placed_[corner]);
        }
    }
}

Vec4 Baker::Lit(Vec3 colour, Vec3 normal, float height) const {
    const float sun = std::max(0.0f, glm::dot(normal, towardsSun_) + kWrap) / (towardsSun_.y + kWrap);
    const float foot =
        1.0f - kFootShade * (1.0f - std::max(normal.y, 0.0f)) * std::clamp(1.0f - height / kFootHeight, 0.0f, 1.0f);
    const Vec3 light = (light_.sky + kBounce * (1.0f - std::abs(normal.y)) + light_.sunlight * sun) * foot;
    float glint = std::max(0.0f, glm::dot(normal, glint_));
    for (int squaring = 0; squaring < 4; ++squaring) glint *= glint;
    return {colour * light + glint * kGlint, sun};
}

void Baker::BakeSurfaces(const Mesh::Cluster& cluster, const Mat4& matrix, const Coat& coat, Surfaces& out) {
    const Vec3 view = Local(matrix, towardsCamera_);
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (const Mesh::Piece& piece : cluster.pieces) {
        const Vec3 colour = light_.paint.Apply(coat.paint.Apply(piece.paint)).Rgb() * coat.tint * piece.brightness;
        const Pattern& pattern = piece.finish.pattern;
        const float opacity = piece.finish.opacity * coat.opacity;
        const Vec2 offset =
            pattern.v == Vec3(0.0f) ? Vec2(coat.patternOffset.x + coat.patternOffset.y, 0.0f) : coat.patternOffset;
        Batch& batch = opacity < 1.0f ? out.clear : pattern.strength > 0.0f ? out.patterned : out.plain;
        AddFacing(piece, view, batch, [&](const Mesh::Vertex& vertex) {
            const Vec3 position = matrix * Vec4(vertex.position, 1.0f);
            Vec4 lit = piece.finish.glows ? Vec4(colour, 0.0f)
                                          : Lit(colour, glm::normalize(normals * vertex.normal), position.y);
            if (opacity < 1.0f) lit.a = opacity;
            return Batch::Vertex{
                position,
                Bytes(lit),
                {vertex.pattern + offset, pattern.thin ? -pattern.strength : pattern.strength, pattern.scroll}};
        });
    }
}

void Baker::BakeShadow(const Mesh::Cluster& cluster, const Mat4& matrix, Batch& out) {
    const Vec3 sun = Local(matrix, towardsSun_);
    for (const Mesh::Piece& piece : cluster.pieces) {
        const size_t vertices = out.vertices.size(), indices = out.indices.size();
        float top = 0.0f;
        AddFacing(piece, sun, out, [&](const Mesh::Vertex& vertex) {
            const Vec3 position = matrix * Vec4(vertex.position, 1.0f);
            top = std::max(top, position.y);
            return Batch::Vertex{position, {}, {}};
        });
        if (top >= kLowestCaster) continue;
        out.vertices.resize(vertices);
        out.indices.resize(indices);
    }
}
