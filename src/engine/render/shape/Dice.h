#pragma once

#include <cstdint>

/// Repeatable noise for looks. It is apart from the game's generator so that drawing never changes play.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed) {}

    /// In [0, 1).
    float Unit() {
        uint32_t bits = state_ += 0x9E3779B9u;
        bits = (bits ^ (bits >> 16)) * 0x21F0AAADu;
        bits = (bits ^ (bits >> 15)) * 0x735A2D97u;
        return static_cast<float>((bits ^ (bits >> 15)) >> 8) / 16777216.0f;
    }
    /// In [-1, 1).
    float Signed() { return Unit() * 2.0f - 1.0f; }

private:
    uint32_t state_;
};
