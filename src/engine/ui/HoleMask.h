#pragma once

#include "engine/ui/Graphic.h"

/// A dark layer with a soft, rounded hole that closes in on a spot to draw the eye there.
class HoleMask final : public Graphic {
public:
    HoleMask() : Graphic(Color::Black().WithAlpha(0.6f), false) {}

    /// In the object's own space.
    void SetHole(Vec2 center, Vec2 size);
    /// Opens the hole wide and lets it close in again, on real time.
    void RestartAnimation();

    void Draw(UiPainter& painter, const Rect& area) const override;

    QUELLAN_DERIVED_FIELDS(Graphic, center_, holeSize_, cornerRadius_, closingSeconds_);

private:
    Vec2 center_;
    Vec2 holeSize_{160, 160};
    float cornerRadius_ = 32;
    float closingSeconds_ = 0.4f;
    std::optional<double> startedAt_;
};
