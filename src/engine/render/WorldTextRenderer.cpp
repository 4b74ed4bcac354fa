#include "engine/render/WorldTextRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <optional>
#include <vector>

#include "engine/render/Frame.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldText.h"

namespace {

/// Glyph sizes come in steps of this ratio, so that zooming does not fill the atlas.
constexpr float kSizeStep = 1.3f;

constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 tint;
layout(location = 2) in vec4 uvAndFloating;
uniform mat4 viewProjection;
out vec4 colour;
out vec2 uv;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    gl_Position.z = mix(gl_Position.z, -0.999, uvAndFloating.z);
    colour = vec4(tint.rgb * tint.a, tint.a);
    uv = uvAndFloating.xy;
})";

constexpr std::string_view kFragment = R"(
in vec4 colour;
in vec2 uv;
uniform sampler2D glyphs;
out vec4 pixel;
void main() { pixel = colour * texture(glyphs, uv).a; })";

/// How far a text facing the camera must move to show whole within the room; nothing when its middle is off screen,
/// where the edge would cut it and the menus' see-through parts show it.
std::optional<Vec3> KeptInView(const Frame& frame, Vec3 centre, Vec3 width, Vec3 height) {
    const auto clip = [&](Vec3 point) { return Vec2(frame.screenProjection * Vec4(point, 1)); };
    const Vec2 middle = clip(centre);
    if (glm::any(glm::greaterThan(glm::abs(middle), Vec2(1)))) return std::nullopt;
    const Vec2 across = clip(centre + width / 2.0f) - middle, along = clip(centre + height / 2.0f) - middle;
    const Vec2 half = glm::abs(across) + glm::abs(along);
    const Rect& share = WorldText::Room();
    const Rect room = Rect::FromCorners(share.Min() * 2.0f - 1.0f, share.Max() * 2.0f - 1.0f);
    const Vec2 shift = WorldText::ShiftInto(room, middle, half);
    // Facing the camera, the text's width and height run along the screen's axes.
    const auto inWorld = [](Vec2 step, Vec3 world, Vec2 move) {
        const float reach = glm::dot(step, step);
        return reach > 0 ? world / 2.0f * (glm::dot(move, step) / reach) : Vec3(0);
    };
    return inWorld(across, width, shift) + inWorld(along, height, shift);
}

/// Between figures that one has moved apart: above each other, and side by side as a share of their height, for two
/// figures in a row read as one.
constexpr float kGapPixels = 4;
constexpr float kGapBesideShare = 0.5f;

/// From the screen's top left.
Vec2 Pixel(const Frame& frame, Vec3 point) {
    const Vec2 clip(frame.screenProjection * Vec4(point, 1));
    return Vec2(clip.x + 1, 1 - clip.y) / 2.0f * Screen::Size();
}

/// The pixels that a text facing the camera spans.
Rect OnScreen(const Frame& frame, Vec3 centre, Vec3 width, Vec3 height) {
    const Vec2 middle = Pixel(frame, centre);
    const Vec2 half = glm::abs(Pixel(frame, centre + width / 2.0f) - middle) +
                      glm::abs(Pixel(frame, centre + height / 2.0f) - middle);
    return Rect::FromCorners(middle - half, middle + half);
}

/// How far a text facing the camera must rise to clear every one of `taken` that it overlaps, and the figures among
/// them, from `firstFigure` on, by a gap. `shown` is where it shows, and moves with it.
Vec3 Clearing(const Frame& frame, Vec3 centre, Vec3 up, Rect& shown, const std::vector<Rect>& taken,
              size_t firstFigure) {
    const float pixelsPerUnit = Pixel(frame, centre).y - Pixel(frame, centre + up).y;
    if (pixelsPerUnit <= 0) return Vec3(0);
    const float beside = shown.height * kGapBesideShare;
    const auto overlapped = [&]() -> const Rect* {
        for (size_t index = 0; index < taken.size(); ++index) {
            const Vec2 gap(index < firstFigure ? 0 : beside, 0);
            const Rect near = Rect::FromCorners(taken[index].Min() - gap, taken[index].Max() + gap);
            if (!shown.Intersection(near).IsEmpty()) return &taken[index];
        }
        return nullptr;
    };
    float rise = 0;
    // Each step clears one and only rises, so it ends within as many steps as there are others.
    for (size_t step = 0; step <= taken.size(); ++step) {
        const Rect* other = overlapped();
        if (!other) break;
        const float pixels = shown.Max().y - other->y + kGapPixels;
        shown.y -= pixels;
        rise += pixels;
    }
    return up * (rise / pixelsPerUnit);
}

}  // namespace

WorldTextRenderer::WorldTextRenderer() : program_(kVertex, kFragment) {}

void WorldTextRenderer::Gather(const Frame& frame) {
    atlas_.Trim();
    for (Batch& batch : batches_) batch.Clear();
    taken_ = WorldText::KeepOut();
    // A figure that rises and goes, such as a payment, keeps out of the way of those that stay and of those that
    // came before it: two machines side by side, or one paying in quick succession, would otherwise run their figures
    // into one.
    std::vector<WorldText*> passing;
    WorldText::ForEach([&](WorldText& text) {
        if (text.floating && text.lifetime > 0) {
            passing.push_back(&text);
        } else {
            Add(text, frame);
        }
    });
    std::ranges::stable_sort(passing, std::less(), &WorldText::EnabledAt);
    for (WorldText* text : passing) Add(*text, frame);
}

void WorldTextRenderer::Draw(const Frame& frame, const GlStream& stream) {
    for (const UiAtlas::Upload& upload : atlas_.TakeUploads()) {
        while (std::ssize(pages_) <= upload.page) pages_.emplace_back(UiAtlas::kPageSize, UiAtlas::kPageSize);
        pages_[upload.page].Write(upload.x, upload.y, upload.bitmap.width, upload.bitmap.height,
                                  upload.bitmap.pixels.data());
    }
    program_.Use();
    glUniformMatrix4fv(program_.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    for (size_t page = 0; page < batches_.size(); ++page) {
        pages_[page].Bind();
        stream.Draw(std::as_bytes(std::span(batches_[page].vertices)), batches_[page].indices);
    }
}

void WorldTextRenderer::Add(WorldText& text, const Frame& frame) {
    text.SetShownRect({});
    const Mat4& matrix = text.Owner().WorldMatrix();
    Vec3 centre = matrix[3];
    const float em = text.size * glm::length(Vec3(matrix[1]));
    const float shown = em * text.Remaining();
    const Vec3 reach(em * static_cast<float>(text.Text().size()) / 2);
    if (text.Text().empty() || shown <= 0.0f || !frame.Sees({centre - reach, centre + reach})) return;

    const TextBlock& block = text.Block();
    const Vec3 right =
        (text.floating ? frame.cameraAxes[0] : -glm::normalize(Vec3(matrix[0]))) * shown / block.fontSize;
    const Vec3 down = -(text.floating ? frame.cameraAxes[1] : glm::normalize(Vec3(matrix[1]))) * shown / block.fontSize;
    if (text.floating && text.keepInView) {
        const auto shift = KeptInView(frame, centre, right * block.extent.x, down * block.extent.y);
        if (!shift) return;
        centre += *shift;
    }
    if (text.floating) {
        Rect shownRect = OnScreen(frame, centre, right * block.extent.x, down * block.extent.y);
        if (text.lifetime > 0) {
            centre += Clearing(frame, centre, -glm::normalize(down), shownRect, taken_, WorldText::KeepOut().size());
        }
        text.SetShownRect(shownRect);
        taken_.push_back(shownRect);
    }
    const float emPixels = std::pow(kSizeStep, std::ceil(std::log(em * frame.pixelsPerUnit) / std::log(kSizeStep)));
    const float sharpness = emPixels / block.fontSize;

    const auto addGlyph = [&](const TextBlock::Glyph& glyph, float outline, Color colour) {
        const auto& region = atlas_.ForGlyph(glyph.shape, glyph.size * sharpness, outline * emPixels, 0);
        if (region.page < 0) return;
        if (std::ssize(batches_) <= region.page) batches_.resize(region.page + 1);
        Batch& batch = batches_[region.page];
        const auto first = static_cast<uint32_t>(batch.vertices.size());
        const glm::u8vec4 tint(glm::clamp(Vec4(colour.r, colour.g, colour.b, colour.a), 0.0f, 1.0f) * 255.0f);
        const Vec2 pen = glyph.pen - Vec2(glyph.lineWidth, block.extent.y) / 2.0f;
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            const Vec2 at = pen + (region.offset + region.size * corner) / sharpness;
            batch.vertices.push_back({centre + right * at.x + down * at.y,
                                      tint,
                                      {region.topLeftUv + region.sizeUv * corner, text.floating, 0}});
        }
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(first + corner);
    };
    if (text.outline > 0.0f)
        for (const TextBlock::Glyph& glyph : block.glyphs) addGlyph(glyph, text.outline, text.outlineColor);
    for (const TextBlock::Glyph& glyph : block.glyphs) addGlyph(glyph, 0.0f, glyph.color.value_or(text.color));
}
