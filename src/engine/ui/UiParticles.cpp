/*
 * Draws a burst or an endless stream of particles without storing any of them. `Play` notes only
 * the starting time; each `Draw` works out every particle afresh from the time since then and from
 * random numbers that are the same for the same seed, so a particle keeps its path from frame to
 * frame.
 */
#include "engine/ui/UiParticles.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiPainter.h"

QUELLAN_COMPONENT(UiParticles);

namespace {

// Shares of a particle's life.
constexpr float kGrowing = 0.15f;
constexpr float kFading = 0.4f;

/// The same run of numbers from 0 to 1 for the same seed.
class Scatter {
public:
    explicit Scatter(std::uint64_t seed) : state_(seed) {}

    float Next() {
        state_ += 0x9E3779B97F4A7C15;
        std::uint64_t bits = (state_ ^ state_ >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        // The top 24 bits, which a float holds exactly, so the result stays below 1.
        return static_cast<float>(bits >> 40) / (1 << 24);
    }
    float Within(Vec2 range) { return Lerp(range.x, range.y, Next()); }
    float Signed() { return Within({-1, 1}); }

private:
    std::uint64_t state_;
};

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

void UiParticles::Play() { startedAt_ = Clock::RealTime(); }

bool UiParticles::IsPlaying() const { return startedAt_ && (loop_ || Clock::RealTime() - *startedAt_ < lifetime_); }

void UiParticles::OnEnable() {
    if (playOnEnable_) Play();
}

void UiParticles::Draw(UiPainter& painter, const Rect& area) const {
    if (!IsPlaying()) return;
    // Rasterised for the upper end of the size range; smaller particles scale it down.
    const AtlasRegion picture = painter.Picture(sprite_, sprite_ ? particleSize_.y / sprite_->size.x : 1);
    const auto emitter = static_cast<std::uint64_t>(Owner().SiblingIndex()) << 32;
    for (int i = 0; i < count_; ++i) {
        // A loop staggers its particles evenly: with 4 of them, half a lifetime after the start,
        // number 1 is at 0.25 and number 3, at -0.25, is not yet born. Without a loop all start
        // together.
        const double lives =
            (Clock::RealTime() - *startedAt_) / lifetime_ - (loop_ ? static_cast<double>(i) / count_ : 0);
        if (lives < 0) continue;
        const auto age = static_cast<float>(lives - std::floor(lives));
        const float seconds = age * lifetime_;

        // A new seed for each life: with 10 particles, number 3 in its third life adds 2 * 10 + 3
        // = 23. The order of the draws below decides which number each property gets.
        Scatter scatter(emitter + static_cast<std::uint64_t>(lives) * count_ + i);
        const Vec2 birthplace = area.Min() + area.Size() * Vec2{scatter.Next(), scatter.Next()};
        const Vec2 heading = Heading(direction_ + spread_ * scatter.Signed() / 2);
        // It slows evenly, to rest at the end of its life.
        const float flown = scatter.Within(speed_) * seconds * (1 - age / 2);
        const Vec2 center = birthplace + heading * flown - Vec2(0, gravity_ * seconds * seconds / 2);
        const float size = scatter.Within(particleSize_) * Clamp01(age / kGrowing);
        // One side of the square, as a vector; `corner` turns it by a quarter for the other side.
        const Vec2 right = Heading(spin_ * scatter.Signed() * seconds) * size;

        Color color = GetColor();
        if (!colors_.empty()) color = color * colors_[i % colors_.size()];
        // Full until the last 40% of the life: at age 0.8 the alpha is halved.
        color.a *= Clamp01((1 - age) / kFading);
        const auto corner = [&](Vec2 at) {
            const Vec2 offset = right * (at.x - 0.5f) + Vec2(-right.y, right.x) * (at.y - 0.5f);
            return UiPainter::Corner{center + offset, picture.Uv(at), color};
        };
        painter.Polygon(picture.page, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }
}
