/*
 * Advances game and real time once per frame, doles out the game time gained in fixed steps, and
 * reads the calendar from the system clock or a simulated moment.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

/// A frame after a stall counts no more than this, so that catching up cannot cause the next stall.
constexpr float kLongestFrame = 0.25f;

}  // namespace

DateTime Clock::UtcNow() {
    if (simulatedNow_) return *simulatedNow_;
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromEpochSeconds(sinceEpoch.count());
}

DateTime Clock::Now() {
    if (simulatedNow_) return *simulatedNow_;
    const DateTime utc = UtcNow();
    const auto moment = static_cast<std::time_t>(utc.EpochSeconds());
    std::tm local{};
    localtime_r(&moment, &local);
    return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

void Clock::BeginFrame(float realSeconds) {
    // The calendar takes the whole frame, even what the clamp below cuts off.
    if (simulatedNow_) simulatedNow_ = simulatedNow_->AddSeconds(realSeconds);
    realDeltaTime_ = std::clamp(realSeconds, 0.0f, kLongestFrame);
    deltaTime_ = realDeltaTime_ * timeScale_;
    realTime_ += realDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
}

// Call it until it returns false: only then do Time and DeltaTime go back to the frame's values. A
// 0.25 s frame at scale 1 holds about twelve steps.
bool Clock::BeginFixedStep() {
    inFixedStep_ = timeScale_ > 0 && FixedTime() + kFixedStep <= time_;
    if (inFixedStep_) ++fixedSteps_;
    return inFixedStep_;
}
