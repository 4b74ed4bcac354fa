#pragma once

#include <optional>

#include "engine/render/Batch.h"
#include "engine/render/Lighting.h"
#include "engine/render/shape/Mesh.h"

/// What one model or particle changes about the colours of the shape it shares with others.
struct Coat {
    PaintSet paint;
    Vec3 tint{1.0f};
    float opacity = 1.0f;
    Vec2 patternOffset{0.0f};
    bool operator==(const Coat&) const = default;
};

/// Turns meshes into lit world-space triangles. The camera is orthographic and does not turn, so which faces
/// show and how they are lit stay true until the model itself moves: a model at rest is baked once.
class Baker {
public:
    Baker() = default;
    Baker(const Daylight& light, Vec3 towardsCamera);

    bool Matches(const Daylight& light, Vec3 towardsCamera) const;

    void BakeSurfaces(const Mesh::Cluster& cluster, const Mat4& matrix, const Coat& coat, Surfaces& out);
    /// The faces that the sun sees.
    void BakeShadow(const Mesh::Cluster& cluster, const Mat4& matrix, Batch& out);

private:
    template <class MakeVertex>
    void AddFacing(const Solid& solid, Vec3 direction, Batch& out, MakeVertex make);
    Vec4 Lit(Vec3 colour, Vec3 normal, float height) const;

    Daylight light_;
    Vec3 towardsSun_{0.0f};
    Vec3 towardsCamera_{0.0f};
    Vec3 glint_{0.0f};
    std::vector<uint32_t> placed_;
};
