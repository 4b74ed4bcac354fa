/*
 * Paints a frame's canvases into batches on the CPU, then sends them to OpenGL over the bound
 * target. UiPainter fills the batches and queues new atlas pictures, the pictures go up into one
 * texture for each atlas page, and each batch is drawn with one of two programs that share a
 * vertex shader. The order matters: painting queues the pictures, and a page must exist before a
 * batch can bind it.
 */
#include "engine/ui/UiRenderer.h"

#include <deque>

#include "engine/render/Gl.h"
#include "engine/ui/UiPainter.h"

namespace {

// The weights add up to 1, so white at full grey becomes (0.97, 0.955, 1.0). Alpha is kept.
constexpr std::string_view kShared = R"(
// Grey leans towards the palette's ink.
vec4 Greyed(vec4 color, float amount) {
    vec3 grey = dot(color.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.97, 0.955, 1.0);
    return vec4(mix(color.rgb, grey, amount), color.a);
})";

// Positions come in pixels: on a target 800 wide, x = 400 lands at 0 in clip space and x = 800 at
// 1. The greyed plain color is worked out here and passed flat, so the plain program does no color
// work for each pixel, but a triangle shows one vertex's color and no gradient.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float grey;
uniform vec2 pixelSize;
out vec2 atlasUv;
out vec4 tint;
flat out float greyness;
flat out vec4 plainColor;
void main() {
    gl_Position = vec4(position / pixelSize * 2.0 - 1.0, 0.0, 1.0);
    atlasUv = uv;
    tint = color;
    greyness = grey;
    plainColor = Greyed(color, grey);
})";

// The atlas holds Cairo's pixels as they are: blue first.
constexpr std::string_view kTexturedShader = R"(
uniform sampler2D atlas;
in vec2 atlasUv;
in vec4 tint;
flat in float greyness;
out vec4 fragment;
void main() { fragment = Greyed(texture(atlas, atlasUv).bgra * tint, greyness); })";

constexpr std::string_view kPlainShader = R"(
flat in vec4 plainColor;
out vec4 fragment;
void main() { fragment = plainColor; })";

std::string WithShared(std::string_view shader) { return std::string(kShared).append(shader); }

using Ink = UiPainter::Ink;
using Vertex = UiPainter::Vertex;

}  // namespace

struct UiRenderer::Resources {
    void UploadNewPictures() {
        // Pages are made when a picture first needs them: an upload for page 2 while one page
        // exists adds two.
        for (const auto& [page, x, y, bitmap] : painter.Atlas().TakeUploads()) {
            while (page >= std::ssize(pages)) pages.emplace_back(UiAtlas::kPageSize, UiAtlas::kPageSize);
            pages[page].Write(x, y, bitmap.width, bitmap.height, bitmap.pixels.data());
        }
    }

    UiPainter painter;
    // By page number. A deque grows at its end without moving the textures it already holds.
    std::deque<GlTexture> pages;
    GlProgram textured{WithShared(kVertexShader), WithShared(kTexturedShader)};
    GlProgram plain{WithShared(kVertexShader), kPlainShader};
    // Listed in the order of the vertex shader's locations, 0 to 3; this list, the shader and
    // Vertex must change together.
    GlStream stream{sizeof(Vertex),
                    {{2, GL_FLOAT, offsetof(Vertex, position)},
                     {2, GL_FLOAT, offsetof(Vertex, uv)},
                     {4, GL_FLOAT, offsetof(Vertex, color)},
                     {1, GL_FLOAT, offsetof(Vertex, grey)}}};
};

UiRenderer::UiRenderer() : resources_(std::make_unique<Resources>()) {}

UiRenderer::~UiRenderer() = default;

void UiRenderer::Draw(int pixelWidth, int pixelHeight, bool exact) {
    const Vec2 pixelSize(pixelWidth, pixelHeight);
    resources_->painter.PaintFrame(pixelSize, exact);
    // Unit 0 is where the atlas sampler reads by default, so the uploads and the binds below must
    // work on that unit.
    glActiveTexture(GL_TEXTURE0);
    resources_->UploadNewPictures();

    glDisable(GL_CULL_FACE);
    // Colors carry their alpha multiplied in already, hence GL_ONE for the source.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A uniform belongs to its program and glUniform writes to the one in use, so each program is
    // made current and given the size.
    for (const GlProgram* program : {&resources_->textured, &resources_->plain}) {
        program->Use();
        glUniform2f(program->Uniform("pixelSize"), pixelSize.x, pixelSize.y);
    }
    for (const UiPainter::Batch& batch : resources_->painter.Batches()) {
        (batch.ink == Ink::Textured ? resources_->textured : resources_->plain).Use();
        (batch.ink == Ink::Opaque ? glDisable : glEnable)(GL_BLEND);
        resources_->pages[batch.page].Bind();
        resources_->stream.Draw(std::as_bytes(std::span(batch.vertices)), batch.indices);
    }
    glDisable(GL_BLEND);
}
