/*
 * Keeps finished tiles in a texture whose slots wrap round at the edges, so that tiles which stay
 * in view need no redrawing. Keep averages the samples of the stale runs into their slots, and
 * CopyInto then reads the whole picture back with one quad. Both need the grid as it was aimed for
 * this frame, and Keep must have run before CopyInto, since it makes the texture.
 */
#include "engine/render/TileStore.h"

#include <algorithm>

namespace {

constexpr int kTile = TileGrid::kTilePixels;

constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 source;
out vec2 at;
void main() {
    gl_Position = vec4(position, 1.0);
    at = source.xy;
})";

// A blit for each run would make the rasteriser stop and start as often.
constexpr std::string_view kResolveFragment = R"(
in vec2 at;
uniform highp sampler2DMS drawn;
out vec4 pixel;
vec4 Sample(int index) { return texelFetch(drawn, ivec2(at), index); }
void main() { pixel = 0.25 * (Sample(0) + Sample(1) + Sample(2) + Sample(3)); })";

constexpr std::string_view kCopyFragment = R"(
in vec2 at;
uniform sampler2D slots;
out vec4 pixel;
void main() { pixel = texture(slots, at); })";

}  // namespace

TileStore::TileStore() : resolve_(kVertex, kResolveFragment, GlProgram::Version::Es31), copy_(kVertex, kCopyFragment) {}

void TileStore::Keep(const TileGrid& grid, std::span<const TileGrid::Run> runs, const GlSceneTarget& drawn,
                     const GlStream& stream) {
    const auto add = [&](glm::ivec2 tile, int length) {
        const Vec2 slot = grid.SlotOf(tile), size(length, 1), slots = grid.Size();
        AddQuad(Rect::FromCorners(slot / slots, (slot + size) / slots),
                Rect::FromCorners(tile * kTile, (Vec2(tile) + size) * Vec2(kTile)));
    };
    quads_.Clear();
    for (const auto& [row, first, end] : runs) {
        // A run can pass the last slot of its row and go on at slot 0. With 35 slots in a row, a
        // run of 5 that starts at slot 33 is split into 2 and 3.
        const int beforeWrap = std::min(end - first, grid.Size().x - grid.SlotOf({first, row}).x);
        add({first, row}, beforeWrap);
        if (first + beforeWrap < end) add({first + beforeWrap, row}, end - first - beforeWrap);
    }
    // A new texture holds no tiles yet, but a grid of a new size has all its tiles stale, so this
    // same call fills it.
    if (!slots_ || slots_->width != drawn.width || slots_->height != drawn.height) {
        slots_.emplace(drawn.width, drawn.height);
        slots_->texture.MakeTiled();
    }
    slots_->Bind();
    drawn.BindSamples();
    resolve_.Use();
    stream.Draw(std::as_bytes(std::span(quads_.vertices)), quads_.indices);
}

void TileStore::CopyInto(const TileGrid& grid, const GlTarget& target, const GlStream& stream) {
    const Vec2 whole(slots_->width, slots_->height), wanted(target.width, target.height);
    // The picture may run past the far edge of the store and come round again. From slot 33 of 35
    // with an inset of 10 it starts at pixel 1066 of 1120, so the source rectangle ends beyond 1.
    const Vec2 start = grid.SlotOf({0, 0}) * kTile + grid.Inset();
    quads_.Clear();
    AddQuad({0, 0, 1, 1}, Rect::FromCorners(start / whole, (start + wanted) / whole));
    target.Bind();
    slots_->texture.Bind();
    copy_.Use();
    stream.Draw(std::as_bytes(std::span(quads_.vertices)), quads_.indices);
}

void TileStore::AddQuad(const Rect& to, const Rect& from) {
    const auto first = static_cast<uint32_t>(quads_.vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 clip = (to.Min() + to.Size() * corner) * 2.0f - 1.0f;
        quads_.vertices.push_back({{clip, 0}, {}, {from.Min() + from.Size() * corner, 0, 0}});
    }
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) quads_.indices.push_back(first + corner);
}
