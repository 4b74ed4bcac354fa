#include "engine/ui/UiPainter.h"

#include <set>
#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiSpace.h"

namespace {

/// A widget may swell by a quarter, as pulsing buttons do, before it needs finer pictures.
constexpr float kSwellOctaves = 0.32f;
constexpr float kLeastScale = 0.5f;
constexpr float kMostScale = 4;
constexpr float kZoomStepsPerOctave = 4;
constexpr float kWorldStepsPerOctave = 2;
/// How far outside its rectangle a graphic may still draw, in UI units: particles fly.
constexpr float kReach = 400;
constexpr float kPixelsWorthADrawCall = 20000;
constexpr float kExactTolerance = 1e-3f;

// What a frame may spend on pictures that nothing needed when it was painted: two milliseconds or so. Measured on a
// busy machine, a small sprite takes 0.1 to 0.6 ms, most of it reading its document, a large one 1.5 ms, and a glyph
// 65 µs, most of it the pen that fattens it.
constexpr int kNotedSpritePixelsPerFrame = 32768;
constexpr int kNotedGlyphsPerFrame = 12;
constexpr std::size_t kWarmedSpritesPerFrame = 8;
constexpr std::size_t kWarmedCharactersPerFrame = 48;
constexpr int kWarmedSpanScalesPerFrame = 2;
/// Warmed sprites leave most of the atlas to the sizes that are drawn.
constexpr float kMostWarmedPixels = 0.25f * UiAtlas::kPageSize * UiAtlas::kPageSize;
/// Pictures this much wider or taller are seldom in a panel, and are made when wanted.
constexpr float kWidestWarmed = 128;
constexpr float kFinestWarmedDetail = 1;
constexpr float kCoarsestWarmedDetail = 1.0f / 16;
/// Glyphs are warmed at one size, in UI units, and scaled to stand in at the others.
constexpr float kWarmedFontSize = 24;

/// One list for the one window's painter. Sprites are taken from the back.
struct WarmUpList {
    std::vector<const Sprite*> sprites;
    /// One character to each, in the order first met.
    std::vector<std::string> characters;
    std::size_t nextCharacter = 0;
    bool spanScalesLeft = false;
    /// Pixels to the unit at which sprites are warmed, relative to the screen's; none until it is chosen.
    float detail = 0;
};

WarmUpList warmUp;
bool paintNextExactly = false;

bool IsWarmed(const Sprite& sprite, float pixelsPerUnit) {
    return glm::max(sprite.size.x, sprite.size.y) * pixelsPerUnit <= kWidestWarmed;
}

/// The finest detail, in steps of an octave as widgets use, at which the sprites fit in their share of the atlas.
float WarmDetail(const std::vector<const Sprite*>& sprites, float pixelsPerUnit) {
    float detail = kFinestWarmedDetail;
    for (; detail > kCoarsestWarmedDetail; detail /= 2) {
        float pixels = 0;
        for (const Sprite* sprite : sprites) {
            const Vec2 size = sprite->size * pixelsPerUnit * detail;
            if (IsWarmed(*sprite, pixelsPerUnit * detail)) pixels += (size.x + 2) * (size.y + 2);
        }
        if (pixels <= kMostWarmedPixels) break;
    }
    return detail;
}

float RoundedUp(float value, float stepsPerOctave) {
    return std::exp2(std::ceil(std::log2(value) * stepsPerOctave - kExactTolerance) / stepsPerOctave);
}

UiPainter::Vertex Between(const UiPainter::Vertex& a, const UiPainter::Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t), a.grey};
}

}  // namespace

void UiPainter::WarmUp(std::vector<const Sprite*> sprites, std::string_view texts) {
    std::ranges::reverse(sprites);
    warmUp = {std::move(sprites)};
    warmUp.spanScalesLeft = true;
    std::set<std::string_view> seen;
    for (std::size_t at = 0; at < texts.size();) {
        std::size_t end = at + 1;
        while (end < texts.size() && (static_cast<unsigned char>(texts[end]) & 0xc0) == 0x80) ++end;
        const std::string_view character = texts.substr(at, end - at);
        if (static_cast<unsigned char>(character[0]) >= ' ' && seen.insert(character).second) {
            warmUp.characters.emplace_back(character);
        }
        at = end;
    }
}

bool UiPainter::IsWarmingUp() {
    return !warmUp.sprites.empty() || warmUp.nextCharacter < warmUp.characters.size() || warmUp.spanScalesLeft;
}

void UiPainter::PaintNextExactly() { paintNextExactly = true; }

void UiPainter::PaintFrame(Vec2 pixelSize, bool exact) {
    atlas_.Trim();
    atlas_.LendStandIns(!std::exchange(paintNextExactly, false) && !exact);
    batches_.clear();
    pixelSize_ = pixelSize;
    pixelsPerUnit_ = pixelSize.x / UiSpace::Size().x;
    for (const Canvas::Entry& entry : Canvas::WorldGraphics()) Paint(entry);
    for (const Canvas::Entry& entry : Canvas::ScreenGraphics()) Paint(entry);
    entry_ = nullptr;
    atlas_.MakeNoted(kNotedSpritePixelsPerFrame, kNotedGlyphsPerFrame);
    WarmSome();
}

void UiPainter::WarmSome() {
    if (!IsWarmingUp()) return;
    if (warmUp.detail == 0) warmUp.detail = WarmDetail(warmUp.sprites, pixelsPerUnit_);
    const float spriteDetail = pixelsPerUnit_ * warmUp.detail;
    for (std::size_t i = 0; i < kWarmedSpritesPerFrame && !warmUp.sprites.empty(); ++i) {
        const Sprite& sprite = *warmUp.sprites.back();
        warmUp.sprites.pop_back();
        if (IsWarmed(sprite, spriteDetail)) atlas_.Warm(sprite, spriteDetail);
    }

    if (warmUp.spanScalesLeft) warmUp.spanScalesLeft = Typesetter::WarmSpanScales(kWarmedSpanScalesPerFrame);

    std::string some;
    for (std::size_t i = 0; i < kWarmedCharactersPerFrame && warmUp.nextCharacter < warmUp.characters.size(); ++i) {
        some += warmUp.characters[warmUp.nextCharacter++];
    }
    if (some.empty()) return;
    const TextBlock block = Typesetter::Set(RichText::Plain(some), {.fontSize = kWarmedFontSize});
    for (const TextBlock::Glyph& glyph : block.glyphs) atlas_.Warm(glyph.shape, glyph.size * pixelsPerUnit_);
}

void UiPainter::Paint(const Canvas::Entry& entry) {
    const UiState& state = entry.state;
    const SceneObject& object = entry.graphic->Owner();
    if (state.tint.a <= 0 || (entry.graphic->Alpha() <= 0 && !entry.graphic->GetGradient())) return;

    const Mat4 toUi = state.ToUi(object);
    const float scale = std::max(glm::length(Vec2(toUi[0])), glm::length(Vec2(toUi[1])));
    Rect clip = Rect::FromCorners(-pixelSize_ / (2 * pixelsPerUnit_), pixelSize_ / (2 * pixelsPerUnit_));
    if (state.clip) clip = clip.Intersection(*state.clip);
    area_ = entry.graphic->Transform().Area();
    const Rect reach = Edges{-kReach, -kReach, -kReach, -kReach}.Inset(state.BoundsOf(object, area_));
    if (!(scale > 0) || clip.Intersection(reach).IsEmpty()) return;

    const auto toPixel = [this](Vec2 ui) { return ui * pixelsPerUnit_ + pixelSize_ / 2.0f; };
    entry_ = &entry;
    clip_ = Rect::FromCorners(toPixel(clip.Min()), toPixel(clip.Max()));
    toPixels_ = {Vec2(toUi[0]) * pixelsPerUnit_, Vec2(toUi[1]) * pixelsPerUnit_,
                 toPixel(Vec2(toUi[3]) - Vec2(0, state.sink * scale))};
    const float step =
        state.worldToUi ? std::min(RoundedUp(scale, kWorldStepsPerOctave), kMostScale)
                        : std::clamp(std::exp2(std::ceil(std::log2(scale) - kSwellOctaves)), kLeastScale, kMostScale);
    detail_ = pixelsPerUnit_ * step;
    entry.graphic->Draw(*this, area_);
}

AtlasRegion UiPainter::Picture(const Sprite* sprite, float zoom) {
    if (!sprite || !(zoom > 0)) return {kAnyPage, UiAtlas::WhiteUv()};
    return atlas_.ForSprite(*sprite, detail_ * RoundedUp(zoom, kZoomStepsPerOctave));
}

std::optional<Vec2> UiPainter::ExactPixel(Vec2 point) const {
    const float error = glm::distance(toPixels_[0], Vec2(detail_, 0)) + glm::distance(toPixels_[1], Vec2(0, detail_));
    if (error > kExactTolerance) return {};
    return toPixels_ * Vec3(point, 1);
}

float UiPainter::Sink() const { return entry_->state.heldButton == &entry_->graphic->Owner() ? entry_->state.sink : 0; }

void UiPainter::Quad(const Rect& area, const AtlasRegion& picture, const Rect& part, std::optional<Color> color) {
    if (area.IsEmpty()) return;
    const auto corner = [&](Vec2 at) {
        return Corner{area.Min() + area.Size() * at, picture.Uv(part.Min() + part.Size() * at), color};
    };
    Polygon(picture.page, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void UiPainter::Polygon(int page, std::span<const Corner> corners) {
    polygon_.clear();
    for (const Corner& corner : corners) polygon_.push_back(ToVertex(corner));
    for (const int axis : {0, 1}) {
        CutPolygonAt(axis, clip_.Min()[axis], 1);
        CutPolygonAt(axis, clip_.Max()[axis], -1);
    }
    if (polygon_.size() < 3) return;

    Batch& batch = BatchFor(InkFor(page), page);
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon_.begin(), polygon_.end());
    for (std::uint32_t i = 2; i < polygon_.size(); ++i) {
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
    }
}

UiPainter::Ink UiPainter::InkFor(int page) const {
    if (page != kAnyPage) return Ink::Textured;
    const Vertex& first = polygon_.front();
    Vec2 min = first.position;
    Vec2 max = first.position;
    for (const Vertex& vertex : polygon_) {
        if (vertex.color != first.color) return Ink::Textured;
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    const bool joinsPlainBatch = !batches_.empty() && batches_.back().ink == Ink::Plain;
    if ((max.x - min.x) * (max.y - min.y) < kPixelsWorthADrawCall) return joinsPlainBatch ? Ink::Plain : Ink::Textured;
    return first.color.a < 1 ? Ink::Plain : Ink::Opaque;
}

UiPainter::Batch& UiPainter::BatchFor(Ink ink, int page) {
    if (page == kAnyPage) {
        // Only the shared pages have white where a shape with no picture looks.
        const bool followsShared = !batches_.empty() && UiAtlas::IsShared(batches_.back().page);
        page = followsShared ? batches_.back().page : 0;
    }
    if (batches_.empty() || batches_.back().ink != ink || batches_.back().page != page) batches_.push_back({ink, page});
    return batches_.back();
}

UiPainter::Vertex UiPainter::ToVertex(const Corner& corner) const {
    const Graphic& graphic = *entry_->graphic;
    Color color = corner.color.value_or(graphic.GetColor());
    if (const auto& gradient = graphic.GetGradient(); gradient && !corner.color && !area_.IsEmpty()) {
        const Vec2 across = (corner.position - area_.Min()) / area_.Size();
        color = Lerp(gradient->from, gradient->to, gradient->horizontal ? across.x : across.y);
    }
    color = color * entry_->state.tint;
    return {toPixels_ * Vec3(corner.position, 1), corner.uv, Vec4(color.r, color.g, color.b, 1) * Clamp01(color.a),
            graphic.IsGrey() || entry_->state.grey ? 1.0f : 0.0f};
}

void UiPainter::CutPolygonAt(int axis, float limit, float inwards) {
    const auto depth = [&](const Vertex& vertex) { return (vertex.position[axis] - limit) * inwards; };
    if (std::ranges::all_of(polygon_, [&](const Vertex& vertex) { return depth(vertex) >= 0; })) return;
    uncut_.swap(polygon_);
    polygon_.clear();
    const Vertex* from = &uncut_.back();
    for (const Vertex& to : uncut_) {
        if ((depth(*from) < 0) != (depth(to) < 0)) {
            polygon_.push_back(Between(*from, to, depth(*from) / (depth(*from) - depth(to))));
        }
        if (depth(to) >= 0) polygon_.push_back(to);
        from = &to;
    }
}
