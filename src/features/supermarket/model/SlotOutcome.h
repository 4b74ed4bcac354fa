#pragma once

#include <array>
#include <span>

#include "player/PropTypes.h"

/// One way that a spin of the slot machine can end. It pays in what the first reel shows.
struct SlotOutcome {
    /// The prop ids on the reels, from the left.
    std::array<int, 3> symbols;
    float weight;
    /// For money, minutes of the chapter's income.
    int amount;
    const char* analyticsEvent;

    static std::span<const SlotOutcome> All();
    /// An index into `All`, by the weights.
    static int Draw();

    bool IsBig() const { return symbols[0] == symbols[2]; }
    PropPtr Reward() const;
};
