#pragma once

#include <optional>

#include "engine/motion/Tintable.h"
#include "engine/ui/RectTransform.h"

class UiPainter;

/// Something drawn in its object's rectangle.
class Graphic : public Component, public Tintable {
public:
    /// Colours that run across the rectangle in place of the graphic's own.
    struct Gradient {
        /// At the bottom, or the left.
        Color from;
        Color to;
        bool horizontal = false;

        QUELLAN_FIELDS(from, to, horizontal);
    };

    RectTransform& Transform() const { return RectTransform::Of(Owner()); }

    Color GetColor() const final { return color_; }
    void SetColor(Color color) final { color_ = color; }
    const std::optional<Gradient>& GetGradient() const { return gradient_; }
    void SetGradient(std::optional<Gradient> gradient) { gradient_ = gradient; }
    bool IsGrey() const { return grey_; }
    void SetGrey(bool grey) { grey_ = grey; }
    /// Whether a press on the rectangle stops here, however transparent it is. Images do by default.
    bool IsRaycastTarget() const { return raycast_; }
    void SetRaycastTarget(bool target) { raycast_ = target; }

    /// The size it would take if it could, or nothing when any will do. `width` is given when that is fixed.
    virtual std::optional<Vec2> PreferredSize(std::optional<float> /*width*/) const { return {}; }
    virtual void Draw(UiPainter& painter, const Rect& area) const = 0;

    QUELLAN_FIELDS(color_, gradient_, grey_, raycast_);

protected:
    Graphic(Color color, bool raycast) : color_(color), raycast_(raycast) {}

    void OnLoaded() override { Transform(); }
    void OnCreate() override { Transform(); }

private:
    Color color_;
    std::optional<Gradient> gradient_;
    bool grey_ = false;
    bool raycast_;
};
