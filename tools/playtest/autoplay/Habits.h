#pragma once

#include <span>

class Newcomer;

/// Something that the newcomer looks into now and then. It starts at the HUD and may leave any panel open.
struct Habit {
    void (*act)(Newcomer& me);
    double everySeconds;
};

std::span<const Habit> Habits();
