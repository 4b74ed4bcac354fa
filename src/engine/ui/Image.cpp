/*
 * Draws a sprite, or a plain rectangle without one, as a single quad, a radial fan, nine slices or
 * repeated tiles. Draw picks the way, and each way cuts the result down to `fillAmount_`. Straight
 * fills go through FilledPart, which is applied to the rectangle and the picture alike, so a
 * partly filled image is cut off and not squeezed. Picture asks the painter for the sprite at the
 * zoom it will be shown at.
 */
#include "engine/ui/Image.h"

#include <numbers>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/UiPainter.h"

QUELLAN_COMPONENT(Image);

namespace {

/// A blurred sprite is a coarse picture, stretched.
constexpr float kBlurredZoom = 1.0f / 8;
constexpr int kMostTiles = 4096;

float LargerOf(Vec2 v) { return std::max(v.x, v.y); }

/// `part` in fractions of `whole`.
Rect Within(const Rect& part, const Rect& whole) {
    return Rect::FromCorners((part.Min() - whole.Min()) / whole.Size(), (part.Max() - whole.Min()) / whole.Size());
}

Rect PartOf(const Rect& whole, const Rect& fractions) {
    return Rect::FromCorners(whole.Min() + fractions.Min() * whole.Size(),
                             whole.Min() + fractions.Max() * whole.Size());
}

/// Where a hand that has made `turns` from twelve o'clock meets the edge of the unit square.
Vec2 ClockPoint(float turns) {
    // Dividing by the larger component pushes the hand out from the circle to the square. An
    // eighth of a turn gives (1, 1), the top right corner, and a quarter gives (1, 0.5).
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 hand(std::sin(angle), std::cos(angle));
    return 0.5f + hand / (2 * LargerOf(glm::abs(hand)));
}

}  // namespace

const std::string& Image::SpriteName() const {
    // Callers get a reference, so the empty name has to outlive the call.
    static const std::string kNone;
    return sprite_ ? sprite_->name : kNone;
}

void Image::SetSprite(const Sprite* sprite) {
    // Only a ContentFitter on the same object makes the layout depend on the sprite, so otherwise
    // a swap costs no layout pass.
    if (std::exchange(sprite_, sprite) != sprite && GetComponent<ContentFitter>()) Layout::MarkDirty(Owner());
}

void Image::SetSprite(std::string_view name) {
    const Sprite* sprite = Sprites::Find(name);
    // An empty name is the quiet way to clear the sprite; an unknown one is logged.
    if (!sprite && !name.empty())
        Log::Error(Format("\"{0}\" asks for the unknown sprite \"{1}\"", Owner().Path(), name));
    SetSprite(sprite);
}

void Image::SetNativeSize() {
    if (sprite_) Transform().SetSize(sprite_->size);
}

std::optional<Vec2> Image::PreferredSize(std::optional<float> width) const {
    if (!sprite_) return {};
    // A fixed width keeps the proportions: a 200 by 100 sprite at width 300 asks for 300 by 150.
    return width ? sprite_->size * (*width / sprite_->size.x) : sprite_->size;
}

// The order of the tests sets which option wins: `uvRect_` over tiling, tiling over slicing, and
// slicing over `keepAspect_`. A radial fill turns slicing off.
void Image::Draw(UiPainter& painter, const Rect& area) const {
    if (area.IsEmpty() || fillAmount_ <= 0) return;
    if (!sprite_) return DrawWhole(painter, area);
    if (uvRect_) return DrawRepeated(painter, area, *uvRect_);
    if (tiled_)
        return DrawRepeated(painter, area, Rect::FromCorners({0, 0}, area.Size() / (sprite_->size * borderScale_)));
    if (sprite_->IsSliced() && !FillsRadially()) return DrawSliced(painter, area);
    if (!keepAspect_) return DrawWhole(painter, area);
    // The axis with the larger ratio is the tighter one and sets the scale. A 200 by 100 sprite in
    // a 100 by 100 area has ratios 2 and 1, so it is drawn 100 by 50 in the middle.
    const Vec2 half = sprite_->size / (2 * LargerOf(sprite_->size / area.Size()));
    DrawWhole(painter, Rect::FromCorners(area.Center() - half, area.Center() + half));
}

// Each mode names the direction of growth, so Left starts at the right edge. Radial modes get the
// whole area back.
Rect Image::FilledPart(const Rect& area, float amount) const {
    const float rest = 1 - amount;
    switch (fill_) {
        case FillMode::Right: return PartOf(area, {0, 0, amount, 1});
        case FillMode::Left: return PartOf(area, {rest, 0, amount, 1});
        case FillMode::Up: return PartOf(area, {0, 0, 1, amount});
        case FillMode::Down: return PartOf(area, {0, rest, 1, amount});
        default: return area;
    }
}

AtlasRegion Image::Picture(UiPainter& painter, float zoom) const {
    return painter.Picture(sprite_, blurred_ ? zoom * kBlurredZoom : zoom);
}

void Image::DrawWhole(UiPainter& painter, const Rect& area) const {
    const AtlasRegion picture = Picture(painter, sprite_ ? LargerOf(area.Size() / sprite_->size) : 1);
    if (!FillsRadially() || fillAmount_ >= 1) {
        return painter.Quad(FilledPart(area, fillAmount_), picture, FilledPart({0, 0, 1, 1}, fillAmount_));
    }
    const auto corner = [&](Vec2 at) { return UiPainter::Corner{area.Min() + area.Size() * at, picture.Uv(at)}; };
    const float way = fill_ == FillMode::Clockwise ? 1 : -1;
    // An eighth of a turn never rounds a corner of the square.
    constexpr float kEighth = 0.125f;
    // A fan of triangles around the centre: a fill of 0.3 takes steps to 0.125, 0.25 and 0.3.
    for (float from = 0; from < fillAmount_; from += kEighth) {
        const float to = std::min(from + kEighth, fillAmount_);
        painter.Polygon(picture.page,
                        std::array{corner({0.5f, 0.5f}), corner(ClockPoint(way * from)), corner(ClockPoint(way * to))});
    }
}

// Borders 40 wide in total in an area 20 wide, at a border scale of 1, give a zoom of 1 / max(1,
// 2) = 0.5.
void Image::DrawSliced(UiPainter& painter, const Rect& area) const {
    const Edges& border = sprite_->border;
    // A rectangle too small for the borders shrinks them all alike, which keeps round corners round.
    const float zoom = 1 / std::max(1 / borderScale_, LargerOf(border.Total() / area.Size()));
    // However little is filled, it shows both of its ends.
    const int fillAxis = fill_ == FillMode::Up || fill_ == FillMode::Down ? 1 : 0;
    const Rect outer = FilledPart(area, std::max(fillAmount_, (border.Total() * zoom / area.Size())[fillAxis]));
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);

    // The lip of a held button stays on the ground while its face goes down.
    const std::array<Vec2, 4> lines{outer.Min() + Vec2(0, std::min(painter.Sink(), low.y * zoom)),
                                    outer.Min() + low * zoom, outer.Max() - high * zoom, outer.Max()};
    // `cuts` are the same four grid lines as `lines`, in fractions of the sprite, so one index
    // picks a cell in both.
    const std::array<Vec2, 4> cuts{Vec2(0), low / sprite_->size, 1.0f - high / sprite_->size, Vec2(1)};
    const AtlasRegion picture = Picture(painter, zoom);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& at) {
                return Rect::FromCorners({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            // A middle of one colour needs no stretched picture, and a fully transparent one is
            // not drawn at all. A gradient rules out this shortcut.
            if (row != 1 || column != 1 || !picture.plainMiddle || GetGradient()) {
                painter.Quad(cell(lines), picture, cell(cuts));
            } else if (picture.plainMiddle->a > 0) {
                painter.Quad(cell(lines), painter.Picture(nullptr, 1), cell(cuts), *picture.plainMiddle * GetColor());
            }
        }
    }
}

void Image::DrawRepeated(UiPainter& painter, const Rect& area, const Rect& uv) const {
    // The one added on each axis allows for tiles that are only partly covered. Beyond the limit
    // nothing is drawn.
    if (uv.IsEmpty() || (uv.width + 1) * (uv.height + 1) > kMostTiles) return;
    const AtlasRegion picture = Picture(painter, LargerOf(area.Size() / (uv.Size() * sprite_->size)));
    // From here on, positions count in tiles: a range from 0.5 to 2.5 touches tiles 0, 1 and 2,
    // the outer two by half. Each tile is clipped to that range, and the clipped part is mapped
    // both to the area and into the picture.
    const Rect shown = FilledPart(uv, fillAmount_);
    const glm::ivec2 first(glm::floor(shown.Min()));
    const glm::ivec2 end(glm::ceil(shown.Max()));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Rect tile = Rect::FromCorners(Vec2(x, y), Vec2(x + 1, y + 1));
            const Rect part = tile.Intersection(shown);
            painter.Quad(PartOf(area, Within(part, uv)), picture, Within(part, tile));
        }
    }
}
