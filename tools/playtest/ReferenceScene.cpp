/*
 * Draws a fixed grid of boxes into an offscreen multisampled target, resolves it into a plain
 * picture and waits for the GPU to finish. The vertex shader computes the corners from the vertex
 * and instance numbers, so there is no vertex data to upload.
 */
#include "ReferenceScene.h"

#include "engine/render/Gl.h"

namespace {

// Must equal the 40 by 75 cells written into the shader: instance 85 lands in column 5 of row 2.
constexpr int kBoxes = 3000;
// Six faces of two triangles, with three corners each.
constexpr int kCornersPerBox = 36;

// Forty columns of seventy-five, seen from above a corner as the game's things are, with ground between them.
constexpr std::string_view kVertex = R"(
const vec2 kQuad[6] = vec2[](vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, -1), vec2(1, 1), vec2(-1, 1));
const mat3 kView = mat3(0.707, -0.542, -0.455, 0.0, 0.643, -0.766, -0.707, -0.542, -0.455);
const vec2 kGrid = vec2(40, 75);
flat out vec3 colour;
void main() {
    int face = gl_VertexID / 6, axis = face % 3;
    float side = face < 3 ? 1.0 : -1.0;
    vec3 flatCorner = vec3(kQuad[gl_VertexID % 6] * vec2(side, 1), side);
    vec3 corner = kView * (axis == 0 ? flatCorner : axis == 1 ? flatCorner.zxy : flatCorner.yzx);
    vec2 cell = vec2(gl_InstanceID % 40, gl_InstanceID / 40) + 0.5;
    gl_Position = vec4((cell + corner.xy * 0.3) / kGrid * 2.0 - 1.0, corner.z * 0.1, 1.0);
    colour = vec3(cell / kGrid, 0.8) * (0.6 + 0.2 * float(axis));
})";

constexpr std::string_view kFragment = R"(
flat in vec3 colour;
out vec4 pixel;
void main() { pixel = vec4(colour, 1.0); })";

}  // namespace

// Its members are GL objects, so a context must be current when it is made.
struct ReferenceScene::Resources {
    explicit Resources(glm::ivec2 pixels) : samples(pixels.x, pixels.y), picture(pixels.x, pixels.y) {}

    GlProgram program{kVertex, kFragment};
    GlSceneTarget samples;
    GlTarget picture;
};

ReferenceScene::ReferenceScene(glm::ivec2 pixels) : resources_(std::make_unique<Resources>(pixels)) {}
ReferenceScene::~ReferenceScene() = default;

void ReferenceScene::Draw() const {
    resources_->samples.Bind();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    resources_->program.Use();
    glDrawArraysInstanced(GL_TRIANGLES, 0, kCornersPerBox, kBoxes);
    // Depth testing and culling are switched off again, so they do not leak into whatever draws
    // next.
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    resources_->samples.ResolveInto(resources_->picture);
    // Without this, a caller's timer would measure the handing over of commands and not the
    // drawing.
    glFinish();
}
