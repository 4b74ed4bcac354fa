/*
 * Puts a frame together in an offscreen picture: the main camera's scene or plain black, then the
 * canvases on top. The picture outlives `Draw`, so `Pixels`, `SavePng` and `CopyToWindow` all work
 * from the last frame. They need a `Draw` before them: with no picture yet, `value()` throws.
 */
#include "engine/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>

#include "engine/motion/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiRenderer.h"

// Held behind a pointer, which spares users of the header the OpenGL and canvas headers.
struct Renderer::Passes {
    SceneRenderer scene;
    UiRenderer ui;
    std::optional<GlTarget> picture;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}
Renderer::~Renderer() = default;

void Renderer::Draw(bool exact) {
    Animation::PoseAll();
    GlStream::drawCalls = GlStream::triangles = 0;
    const int width = Screen::PixelWidth(), height = Screen::PixelHeight();
    std::optional<GlTarget>& picture = passes_->picture;
    // The picture is made again only when the screen's size in real pixels has changed.
    if (!picture || picture->width != width || picture->height != height) picture.emplace(width, height);

    if (const Ref<Camera> camera = Camera::Main()) {
        passes_->scene.Draw(*camera, *picture);
    } else {
        picture->Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The canvases are given a size but no target: they rely on either branch above leaving the
    // picture bound.
    passes_->ui.Draw(width, height, exact);
}

void Renderer::Finish() const { glFinish(); }
int Renderer::DrawCalls() const { return GlStream::drawCalls; }
int Renderer::Triangles() const { return GlStream::triangles; }

std::vector<uint32_t> Renderer::Pixels() const {
    const GlTarget& picture = passes_->picture.value();
    const auto width = static_cast<size_t>(picture.width), height = static_cast<size_t>(picture.height);
    std::vector<glm::u8vec4> read(width * height);
    picture.Bind();
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, read.data());

    std::vector<uint32_t> pixels;
    pixels.reserve(read.size());
    // OpenGL returns the bottom row first, so the rows are taken from the last to the first;
    // `row-- > 0` ends properly although `row` is unsigned. The channels are widened to 32 bits
    // before shifting: red 255, green 128, blue 0, alpha 255 become 0xFFFF8000.
    for (size_t row = height; row-- > 0;)
        for (const glm::uvec4 pixel : std::span(read).subspan(row * width, width))
            pixels.push_back(pixel.a << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b);
    return pixels;
}

void Renderer::SavePng(const std::filesystem::path& file) const {
    // Called first because it throws when there is no picture, which makes the plain dereference
    // below valid.
    std::vector<uint32_t> pixels = Pixels();
    const GlTarget& picture = *passes_->picture;
    // Cairo borrows the pixels without copying them, so the vector must outlive the surface. Its
    // ARGB32 is the same premultiplied native 32-bit word that `Pixels` makes.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, picture.width, picture.height,
                                                                   picture.width * static_cast<int>(sizeof(uint32_t)));
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    // Thrown after the surface is destroyed, so that a failed write does not leak it.
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file.string());
}

void Renderer::CopyToWindow() const {
    const GlTarget& picture = passes_->picture.value();
    // Framebuffer 0 is the window. Both sides have the same size, so the copy is pixel for pixel.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, picture.width, picture.height, 0, 0, picture.width, picture.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}
