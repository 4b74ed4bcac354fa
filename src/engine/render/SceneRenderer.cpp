/*
 * Turns what a camera sees into batches of triangles and draws them with their shadows. `Aim`
 * first sets up the projections, the detail and the baker in `frame_`; `Gather` then has models,
 * particles and texts fill the batches by them. Without a `TileStore`, the whole multisampled
 * picture is drawn and resolved into the target. With one, the batches are compared tile by tile,
 * trimmed to the stale tiles, drawn and kept, and the target is filled from the kept tiles.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Hash.h"
#include "engine/render/Lighting.h"
#include "engine/render/Model.h"
#include "engine/render/Particles.h"
#include "engine/render/shape/Shape.h"

namespace {

/// From farther away than this a bevel is a pixel wide.
constexpr float kLargestFineView = 33.0f;
/// Keeps the shader's clock small enough to be smooth; a speed in hundredths has gone whole periods by then.
constexpr double kScrollWrapSeconds = 100.0;

// `shadowAt` holds the place in the shadow map and, as its third part, the height plus bias as a
// share of `ShadowMap::kTallest`, the scale in which the map stores its heights.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 litColour;
layout(location = 2) in vec4 patternAt;
uniform mat4 viewProjection;
uniform mat4 shadowProjection;
uniform vec2 shadowHeight;
uniform float seconds;
out vec4 colour;
out vec3 shadowAt;
out vec3 pattern;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    colour = litColour;
    shadowAt = vec3((shadowProjection * vec4(position, 1.0)).xy * 0.5 + 0.5, position.y * shadowHeight.x + shadowHeight.y);
    pattern = vec3(patternAt.x - patternAt.w * seconds, patternAt.yz);
})";

// The map's red is the share of covered texels and its green their height times that share, so
// `cover.g - cover.r * z` is positive where the caster is higher. With cover 0.5, caster 0.4 and
// surface 0.1 it is 0.15, which the factor 50 lifts to the cap of 0.5. Alpha here is how much of
// the shadow applies, not opacity. In `Banding`, a positive `pattern.z` gives bands or checks and
// a negative one gives thin lines; `fwidth` softens their edges to about a pixel.
constexpr std::string_view kSolidFragment = R"(
in vec4 colour;
in vec3 shadowAt;
uniform sampler2D shadows;
uniform vec3 sunShare;
out vec4 pixel;
#ifdef PATTERNED
in vec3 pattern;
float Banding() {
    vec2 edge = max(fwidth(pattern.xy), 1e-4);
    vec2 wave = abs(fract(pattern.xy + 0.25) - 0.5) - 0.25;
    vec2 bands = clamp(wave / edge * 2.0, -1.0, 1.0);
    vec2 lines = clamp((0.045 - abs(wave)) / edge + 0.5, 0.0, 1.0) * step(0.0, abs(fract(pattern.xy) - 0.5) - 0.25);
    return 1.0 - max(pattern.z * (0.5 - 0.5 * bands.x * bands.y), -pattern.z * max(lines.x, lines.y));
}
#else
float Banding() { return 1.0; }
#endif
void main() {
    vec2 cover = texture(shadows, shadowAt.xy).rg;
    float hidden = clamp((cover.g - cover.r * shadowAt.z) * 50.0, 0.0, cover.r);
    pixel = vec4(colour.rgb * Banding() * (1.0 - hidden * colour.a * sunShare), 1.0);
})";

constexpr std::string_view kClearFragment = R"(
in vec4 colour;
out vec4 pixel;
void main() { pixel = vec4(colour.rgb * colour.a, colour.a); })";

}  // namespace

// The solid source starts with a line break, which ends the `#define` line put before it.
SceneRenderer::SceneRenderer()
    : plain_(kVertex, kSolidFragment),
      patterned_(kVertex, "#define PATTERNED" + std::string(kSolidFragment)),
      clear_(kVertex, kClearFragment),
      stream_(sizeof(Batch::Vertex), {{3, GL_FLOAT, offsetof(Batch::Vertex, position)},
                                      {4, GL_UNSIGNED_BYTE, offsetof(Batch::Vertex, colour)},
                                      {4, GL_FLOAT, offsetof(Batch::Vertex, pattern)}}) {
    if (IsSoftwareGl() && CanReadSamples()) kept_.emplace();
}

void SceneRenderer::Draw(const Camera& camera, const GlTarget& target) {
    const Daylight light = Lighting::Current();
    // Must come before `Gather`, which tests visibility, picks meshes and bakes by what is set
    // here.
    Aim(camera, light, {target.width, target.height});
    Gather();

    // A scissor box left on would cut off clears and copies alike.
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    if (!kept_) {
        DrawGathered(camera.background, light);
        picture_->ResolveInto(target);
        return;
    }
    // When nothing is stale, the shadow map and the picture are not drawn at all; the copy below
    // still fills the whole target.
    if (const std::span stale = TrimToStaleTiles(light); !stale.empty()) {
        DrawGathered(camera.background, light);
        kept_->Keep(tiles_, stale, *picture_, stream_);
    }
    kept_->CopyInto(tiles_, target, stream_);
}

void SceneRenderer::DrawGathered(Color background, const Daylight& light) {
    // Comes before the picture is bound, because it binds framebuffers of its own.
    shadowMap_.Draw(frame_.shadows, stream_);
    picture_->Bind();
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    shadowMap_.Bind();
    DrawSurfaces(patterned_, frame_.surfaces.patterned, light);
    DrawSurfaces(plain_, frame_.surfaces.plain, light);

    glEnable(GL_BLEND);
    // The source factor is one because the clear shader has already multiplied the colour by its
    // alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are still hidden by solid ones in front, but write no depth, so they do
    // not cut holes into each other.
    glDepthMask(GL_FALSE);
    DrawSurfaces(clear_, frame_.surfaces.clear, light);
    texts_.Draw(frame_, stream_);
    // Has to be on again before the next frame, as `glClear` leaves depth alone while the mask is
    // off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::Aim(const Camera& camera, const Daylight& light, glm::ivec2 pixels) {
    frame_.seconds = static_cast<float>(std::fmod(Clock::Time(), kScrollWrapSeconds));
    frame_.cameraAxes = camera.Axes();
    // `orthographicSize` is half the height of the view: at size 10, a picture 1280 pixels high
    // has 64 pixels to a unit.
    frame_.pixelsPerUnit = static_cast<float>(pixels.y) / (2 * camera.orthographicSize);
    frame_.detail = sparesTriangles_ && camera.orthographicSize > kLargestFineView ? Detail::Coarse : Detail::Fine;
    // Baked colours depend on the light and the view direction, so a change in either needs a new
    // baker. The new version also enters the tiles' hash below, which tells pictures of the old
    // light from those of the new one.
    if (const Vec3 towardsCamera = -frame_.cameraAxes[2]; !frame_.baker.Matches(light, towardsCamera)) {
        static unsigned versions = 0;
        frame_.baker = Baker(light, towardsCamera);
        frame_.bakerVersion = ++versions;
        // Another light means another scene, and a landscape is too large to keep for nothing.
        Shape::DropMeshes();
    }
    frame_.viewProjection = camera.ViewProjection();
    frame_.screenProjection = frame_.viewProjection;
    // Drawing now goes by the grid's projection and a picture of whole tiles, while
    // `screenProjection` keeps the camera's own.
    if (kept_) {
        tiles_.Aim(frame_.viewProjection, pixels, HashOf(frame_.bakerVersion, camera.background));
        frame_.viewProjection = tiles_.Projection();
        pixels = tiles_.Size() * TileGrid::kTilePixels;
    }
    if (!picture_ || picture_->width != pixels.x || picture_->height != pixels.y) picture_.emplace(pixels.x, pixels.y);
    // Needs the final projection and size, so it follows the change to tiles.
    shadowMap_.Aim(frame_.viewProjection, light.sun, pixels);
    frame_.shadowProjection = shadowMap_.Projection();
}

// Models are sorted by their tops and appended first; particles and texts come after the sort. The
// sort is stable, so models of equal height keep the order in which they were gathered.
void SceneRenderer::Gather() {
    frame_.standing.clear();
    frame_.surfaces.Clear();
    frame_.shadows.Clear();
    Model::ForEach([&](Model& model) { model.Gather(frame_); });
    // Seen from above, the highest things are the nearest: drawn first, they spare the pixels below.
    std::ranges::stable_sort(frame_.standing, std::greater{}, &Frame::Standing::top);
    for (const Frame::Standing& standing : frame_.standing) frame_.surfaces.Append(*standing.surfaces);
    Particles::ForEach([&](Particles& particles) { particles.Gather(frame_); });
    texts_.Gather(frame_);
}

std::span<const TileGrid::Run> SceneRenderer::TrimToStaleTiles(const Daylight& light) {
    const std::array surfaces{&frame_.surfaces.plain, &frame_.surfaces.patterned, &frame_.surfaces.clear};
    // Everything that can change a tile is added before `FindStale` compares. Trimming waits until
    // after it, or the tiles would be judged by incomplete contents.
    for (const Batch* batch : surfaces) tiles_.AddSurfaces(*batch, frame_.seconds);
    for (const Batch& batch : texts_.Batches()) tiles_.AddSurfaces(batch, frame_.seconds);
    // The blur spreads a shadow past its caster's outline, so its reach is passed on, turned from
    // texels into world units.
    tiles_.AddCasters(frame_.shadows, light.sun, ShadowMap::kBlurTexels * shadowMap_.TexelSize());

    const std::span stale = tiles_.FindStale();
    for (Batch* batch : surfaces) tiles_.TrimSurfaces(*batch);
    tiles_.TrimCasters(frame_.shadows);
    return stale;
}

// The clear shader has no `sunShare`, so its location is -1, which OpenGL ignores; that lets the
// same calls serve all three programs.
void SceneRenderer::DrawSurfaces(const GlProgram& program, const Batch& batch, const Daylight& light) const {
    // A surface must not shade itself where the blurred map is a little higher than it is.
    const float bias = 0.08f + 1.2f * shadowMap_.TexelSize();
    program.Use();
    glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(frame_.viewProjection));
    glUniformMatrix4fv(program.Uniform("shadowProjection"), 1, GL_FALSE, glm::value_ptr(frame_.shadowProjection));
    glUniform2f(program.Uniform("shadowHeight"), 1.0f / ShadowMap::kTallest, bias / ShadowMap::kTallest);
    // The sun's part of the full light, per channel: the default daylight gives 0.34 / 1.01 = 0.34
    // in red, so full shadow leaves 0.66 of it, the sky's part.
    glUniform3fv(program.Uniform("sunShare"), 1, glm::value_ptr(light.sunlight / (light.sunlight + light.sky)));
    glUniform1f(program.Uniform("seconds"), frame_.seconds);
    stream_.Draw(std::as_bytes(std::span(batch.vertices)), batch.indices);
}
