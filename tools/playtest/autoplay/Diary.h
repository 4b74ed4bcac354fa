#pragma once

#include "../Play.h"

/// Measures the game's pacing: keeps the time spent in each chapter, and prints a line for each new milestone.
class Diary {
public:
    explicit Diary(Play& play) : play_(play) {}

    void Update();

private:
    Play& play_;
    double countedUpTo_ = play_.progress.playedSeconds;
};
