/*
 * Makes a soft map of shadows as they fall on level ground at height 0. `Aim` sizes the two
 * targets and builds the projection, which `Draw` then uses to render the casters into `hard_` and
 * blur them into `soft_`. A texel holds coverage and the caster's height, so that a surface above
 * the ground can tell whether the caster is higher than itself.
 */
#include "engine/render/ShadowMap.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace {

/// Texels along the picture's longer side: the softness is the same share of the picture in any window.
constexpr float kTexelsAcrossPicture = 520.0f;
/// A roof at the edge of the picture has its shadow on ground outside it.
constexpr int kMarginTexels = 48;

constexpr std::string_view kCastVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 projection;
out float height;
void main() {
    gl_Position = projection * vec4(position, 1.0);
    height = position.y;
})";

// Parts below height 0 count as no cover.
constexpr std::string_view kCastFragment = R"(
in float height;
uniform float perHeight;
out vec4 texel;
void main() { texel = vec4(step(0.0, height), height * perHeight, 0.0, 0.0); })";

constexpr std::string_view kBlurVertex = R"(
layout(location = 0) in vec3 position;
out vec2 at;
void main() {
    gl_Position = vec4(position, 1.0);
    at = position.xy * 0.5 + 0.5;
})";

constexpr std::string_view kBlurFragment = R"(
in vec2 at;
uniform sampler2D hard;
uniform vec2 reach;
out vec4 texel;
void main() {
    vec2 other = vec2(reach.x, -reach.y);
    texel = 0.25 * (texture(hard, at + reach) + texture(hard, at - reach) + texture(hard, at + other) + texture(hard, at - other));
})";

}  // namespace

ShadowMap::ShadowMap() : cast_(kCastVertex, kCastFragment), blur_(kBlurVertex, kBlurFragment) {}

void ShadowMap::Aim(const Mat4& viewProjection, Vec3 towardsSun, glm::ivec2 pixels) {
    const Vec2 inView = Vec2(pixels) * kTexelsAcrossPicture / static_cast<float>(std::max(pixels.x, pixels.y));
    // A picture of 720 by 1280 gets 292 by 520 texels, and with the margins a map of 388 by 616.
    const glm::ivec2 size = glm::ivec2(inView) + 2 * kMarginTexels;
    if (!hard_ || hard_->width != size.x || hard_->height != size.y) {
        hard_.emplace(size.x, size.y);
        soft_.emplace(size.x, size.y);
    }

    Mat4 toGround(1.0f);
    // Slides each point along the sunlight down to height 0. With the default sun, a point at
    // height 2 moves by 2 * 0.66 / 0.86 = 1.53 towards negative x. The sun must be above the
    // horizon, or this divides by zero or slides the wrong way.
    toGround[1] = Vec4(-towardsSun.x / towardsSun.y, 0.0f, -towardsSun.z / towardsSun.y, 0.0f);
    Mat4 fit(1.0f);
    // Shrinks the picture to the middle of the map, which frees the margin around it.
    fit[0][0] = inView.x / static_cast<float>(size.x);
    fit[1][1] = inView.y / static_cast<float>(size.y);
    // With depth flattened to 0, no caster is cut off by the near or far plane.
    fit[2][2] = 0.0f;
    projection_ = fit * viewProjection * toGround;

    // Moving by whole texels keeps the edges from crawling while the camera pans.
    for (int axis = 0; axis < 2; ++axis) {
        const float half = static_cast<float>(size[axis]) / 2;
        projection_[3][axis] = std::round(projection_[3][axis] * half) / half;
    }
    // World units to a texel: the length of the matrix's first row is the clip units to a world
    // unit, and the view is 2 clip units wide.
    texelSize_ =
        2.0f / (inView.x * glm::length(Vec3(viewProjection[0][0], viewProjection[1][0], viewProjection[2][0])));
}

void ShadowMap::Draw(const Batch& casters, const GlStream& stream) {
    hard_->Bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    cast_.Use();
    glUniformMatrix4fv(cast_.Uniform("projection"), 1, GL_FALSE, glm::value_ptr(projection_));
    glUniform1f(cast_.Uniform("perHeight"), 1.0f / kTallest);
    glEnable(GL_BLEND);
    // Keeps the highest caster in each texel, in whatever order the triangles come.
    glBlendEquation(GL_MAX);
    stream.Draw(std::as_bytes(std::span(casters.vertices)), casters.indices);
    // Put back because the scene's own blending sets only the factors and counts on adding.
    glBlendEquation(GL_FUNC_ADD);
    glDisable(GL_BLEND);

    // One triangle that reaches past the map covers all of it, with no seam across the middle.
    static const Batch kWholeMap{{{{-1, -1, 0}, {}, {}}, {{3, -1, 0}, {}, {}}, {{-1, 3, 0}, {}, {}}}, {0, 1, 2}};
    constexpr float kReachTexels = 0.65f;
    // The blur needs a second target, since a texture cannot be read while it is drawn into.
    soft_->Bind();
    hard_->texture.Bind();
    blur_.Use();
    glUniform2f(blur_.Uniform("reach"), kReachTexels / static_cast<float>(hard_->width),
                kReachTexels / static_cast<float>(hard_->height));
    stream.Draw(std::as_bytes(std::span(kWholeMap.vertices)), kWholeMap.indices);
}
