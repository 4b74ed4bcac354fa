#pragma once

#include "engine/ui/Graphic.h"

struct Sprite;

/// Sparkles, confetti and the like, born across the object's rectangle. Each particle is a function of
/// its number and the real time, so they cost nothing undrawn and take nothing from the game's dice.
class UiParticles final : public Graphic {
public:
    UiParticles() : Graphic(Color::White(), false) {}

    /// From the start.
    void Play();
    void Stop() { startedAt_.reset(); }
    bool IsPlaying() const;

    void Draw(UiPainter& painter, const Rect& area) const override;

    QUELLAN_DERIVED_FIELDS(Graphic, sprite_, colors_, count_, loop_, playOnEnable_, lifetime_, particleSize_, speed_,
                           direction_, spread_, gravity_, spin_);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    const Sprite* sprite_ = nullptr;
    /// Each particle takes one of these.
    std::vector<Color> colors_;
    /// How many are alive at once: a single burst, or with `loop` a steady stream.
    int count_ = 12;
    bool loop_ = false;
    bool playOnEnable_ = true;
    float lifetime_ = 0.8f;
    /// Each a range, [least, most].
    Vec2 particleSize_{20, 40};
    Vec2 speed_{80, 240};
    /// Degrees anticlockwise from the right, and the width of the fan about that.
    float direction_ = 90;
    float spread_ = 360;
    float gravity_ = 0;
    /// The most degrees a second, either way.
    float spin_ = 90;

    std::optional<double> startedAt_;
};
