#pragma once

#include <optional>

#include "engine/render/Batch.h"
#include "engine/render/Gl.h"

/// The sun's shadows as they fall on the ground in view, small and blurred. Red is how much of the sun is
/// hidden and green that times the height of what hides it, so one filtered read gives a soft shadow at any height.
class ShadowMap {
public:
    /// The height that a green of 1 stands for.
    static constexpr float kTallest = 20.0f;
    /// How far a shadow can reach beyond its sharp outline.
    static constexpr float kBlurTexels = 2.0f;

    ShadowMap();

    /// Lays the map over what the camera sees. `pixels` is the size of the picture.
    void Aim(const Mat4& viewProjection, Vec3 towardsSun, glm::ivec2 pixels);
    /// From the world to the map's -1..1 square.
    const Mat4& Projection() const { return projection_; }
    /// In world units.
    float TexelSize() const { return texelSize_; }

    void Draw(const Batch& casters, const GlStream& stream);
    void Bind() const { soft_->texture.Bind(); }

private:
    GlProgram cast_;
    GlProgram blur_;
    std::optional<GlTarget> hard_;
    std::optional<GlTarget> soft_;
    Mat4 projection_{1.0f};
    float texelSize_ = 0.0f;
};
