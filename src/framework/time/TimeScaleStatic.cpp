/*
 * Each frame's real time passes through three scales in turn, so a game scale of 0 also stops the
 * enemy clock while the app clock runs on.
 */
#include "framework/time/TimeScaleStatic.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(TimeScaleStatic);

void TimeScaleStatic::SetGameTimeScale(float scale) {
    game_.SetScale(scale);
    Clock::SetTimeScale(scale);
    isGamePause_ = scale == 0;
}

void TimeScaleStatic::SetEnemyTimeScale(float scale) {
    enemy_.SetScale(scale);
    Clock::SetTimeScale(scale);
}

float TimeScaleStatic::ScaledClock::Advance(float elapsed) {
    delta = elapsed * scale;
    time += delta;
    return delta;
}

// With game and enemy both at 0.5, a frame of 0.02 s adds 0.02, 0.01 and 0.005.
void TimeScaleStatic::OnUpdate() { enemy_.Advance(game_.Advance(app_.Advance(Clock::RealDeltaTime()))); }
