#pragma once

#include <cstdint>

#include "engine/core/Math.h"

/// A small generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state_(seed) {}

    /// A whole number from `min` up to but not including `max`; `min` when the two are equal.
    int Range(int min, int max);
    /// A real number between the two, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// A real number from 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

/// The game's one source of chance. What is only drawn (particles, scenery) keeps a generator of
/// its own, so that a seed gives the same game whether it is drawn or not.
namespace Random {

RandomGenerator& Generator();

inline void Seed(std::uint64_t seed) { Generator() = RandomGenerator(seed); }
inline int Range(int min, int max) { return Generator().Range(min, max); }
inline float Range(float min, float max) { return Generator().Range(min, max); }
inline float Value() { return Generator().Value(); }
inline Vec2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
inline Vec3 OnUnitSphere() { return Generator().OnUnitSphere(); }

}  // namespace Random
