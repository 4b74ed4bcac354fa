#pragma once

#include <cmath>

#include "engine/core/DateTime.h"
#include "engine/core/Loop.h"

/// The calendar's reading when a test begins: a Monday morning.
inline const DateTime kTestStartDate(2026, 3, 2, 9);

inline constexpr float kTestFrameSeconds = 1.0f / 60;

inline void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) Loop::Step(kTestFrameSeconds);
}

inline void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kTestFrameSeconds))); }
