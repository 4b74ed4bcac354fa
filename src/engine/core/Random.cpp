/*
 * Derives whole numbers, fractions and points from one 64-bit state that each draw advances. The
 * number and order of draws are part of what a seed reproduces, so reordering them changes every
 * later result.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

int RandomGenerator::Range(int min, int max) {
    // Avoids a remainder by zero, and draws nothing.
    if (min == max) return min;
    const std::int64_t span = std::int64_t{max} - min;
    // Worked in 64 bits because the span of two ints can overflow an int. With min 5 and max 2 the
    // offsets 0 to 2 give 5, 4 or 3.
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomGenerator::Value() {
    // A float holds every whole number of 24 bits exactly, so both 0 and 1 can come up.
    constexpr std::uint64_t kLargest = (1U << 24U) - 1;
    return static_cast<float>(Next() & kLargest) / static_cast<float>(kLargest);
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Value() * kFullTurn;
    // The square root spreads points evenly by area; without it they would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Value() * kFullTurn;
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomGenerator& Random::Generator() {
    static RandomGenerator generator;
    return generator;
}
