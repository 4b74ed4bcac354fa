/*
 * Draws the layer as two rings of quads around the hole: a narrow one that fades in, and a wide
 * one that reaches past the area. Nothing is drawn inside the hole. Both rings take their outline
 * from the same function, so they meet without a gap.
 */
#include "engine/ui/HoleMask.h"

#include <numbers>

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiPainter.h"

QUELLAN_COMPONENT(HoleMask);

namespace {

constexpr int kPointsPerCorner = 9;
constexpr float kFeather = 10;
/// How much wider than at rest the hole starts.
constexpr float kOpening = 500;

}  // namespace

void HoleMask::SetHole(Vec2 center, Vec2 size) {
    center_ = center;
    holeSize_ = size;
}

void HoleMask::RestartAnimation() { startedAt_ = Clock::RealTime(); }

// `left` falls from 1 to 0 while the hole closes, and is 0 if no animation was started. Its cube
// makes the hole slow down as it arrives: halfway through, 500 * 0.125 = 62.5 units remain.
void HoleMask::Draw(UiPainter& painter, const Rect& area) const {
    const float left =
        startedAt_ ? 1 - Clamp01(static_cast<float>(Clock::RealTime() - *startedAt_) / closingSeconds_) : 0;
    const Vec2 half = glm::abs(holeSize_) / 2.0f;
    const float rounding = std::min({cornerRadius_, half.x, half.y});
    const float radius = rounding + kOpening * left * left * left;
    // Far enough to cover the screen from a hole anywhere; the painter cuts off the rest.
    const float far = radius + glm::length(area.Size()) + glm::distance(center_, area.Center());

    // Indices 0 to 8 sweep the first corner's quarter turn and 9 to 17 the next. Points 8 and 9
    // share an angle but not a corner, so the step between them is a straight side. Index 36 wraps
    // round to point 0 and closes the ring.
    const auto point = [&](int index, float distance) {
        const int corner = index / kPointsPerCorner % 4;
        const float quarters = corner + static_cast<float>(index % kPointsPerCorner) / (kPointsPerCorner - 1);
        const float angle = quarters * std::numbers::pi_v<float> / 2;
        const Vec2 side(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
        return center_ + side * (half - rounding) + Vec2(std::cos(angle), std::sin(angle)) * distance;
    };
    const auto ring = [&](float inner, Color innerColor, float outer) {
        using Corner = UiPainter::Corner;
        for (int i = 0; i < 4 * kPointsPerCorner; ++i) {
            painter.Polygon(
                UiPainter::kAnyPage,
                std::array{Corner{.position = point(i, inner), .color = innerColor}, Corner{point(i, outer)},
                           Corner{point(i + 1, outer)}, Corner{.position = point(i + 1, inner), .color = innerColor}});
        }
    };
    ring(radius, GetColor().WithAlpha(0), radius + kFeather);
    ring(radius + kFeather, GetColor(), far);
}
