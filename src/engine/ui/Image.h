#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

struct AtlasRegion;
struct Sprite;

/// How an image shows less than all of itself: growing towards a side, or round from twelve o'clock.
QUELLAN_ENUM(FillMode, Right, Left, Up, Down, Clockwise, CounterClockwise);

/// A sprite, or a plain rectangle when it has none. A sprite with borders is nine-sliced; any other
/// keeps its proportions inside the rectangle unless `keepAspect` is off.
class Image final : public Graphic {
public:
    Image() : Graphic(Color::White(), true) {}

    const Sprite* GetSprite() const { return sprite_; }
    /// Empty when there is none.
    const std::string& SpriteName() const;
    void SetSprite(const Sprite* sprite);
    /// An unknown name logs an error; it and "" leave the image without a sprite.
    void SetSprite(std::string_view name);
    void SetNativeSize();
    bool IsTiled() const { return tiled_; }
    void SetKeepAspect(bool keep) { keepAspect_ = keep; }
    void SetBlurred(bool blurred) { blurred_ = blurred; }

    float FillAmount() const { return fillAmount_; }
    /// A nine-sliced image keeps its rounded ends as it fills; any other is cut.
    void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? Clamp01(amount) : 0; }
    void SetFillMode(FillMode mode) { fill_ = mode; }

    /// The part of the sprite that covers the rectangle, in fractions from its bottom left.
    /// Beyond 0 to 1 the sprite repeats.
    Rect UvRect() const { return uvRect_.value_or(Rect{0, 0, 1, 1}); }
    void SetUvRect(Rect uvRect) { uvRect_ = uvRect; }

    std::optional<Vec2> PreferredSize(std::optional<float> width) const override;
    void Draw(UiPainter& painter, const Rect& area) const override;

    QUELLAN_DERIVED_FIELDS(Graphic, sprite_, keepAspect_, borderScale_, tiled_, blurred_, fill_, fillAmount_, uvRect_);

private:
    bool FillsRadially() const { return fill_ == FillMode::Clockwise || fill_ == FillMode::CounterClockwise; }
    AtlasRegion Picture(UiPainter& painter, float zoom) const;
    Rect FilledPart(const Rect& area, float amount) const;
    void DrawSliced(UiPainter& painter, const Rect& area) const;
    void DrawRepeated(UiPainter& painter, const Rect& area, const Rect& uv) const;
    void DrawWhole(UiPainter& painter, const Rect& area) const;

    const Sprite* sprite_ = nullptr;
    bool keepAspect_ = true;
    /// Enlarges the nine-slice borders, or the tiles.
    float borderScale_ = 1;
    /// Repeats the sprite at its native size.
    bool tiled_ = false;
    bool blurred_ = false;
    FillMode fill_ = FillMode::Right;
    float fillAmount_ = 1;
    std::optional<Rect> uvRect_;
};
