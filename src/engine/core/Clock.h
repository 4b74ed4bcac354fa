#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/DateTime.h"

/// The only source of time: game time (scaled, pausable), real time and the calendar.
class Clock {
public:
    static constexpr float kFixedStep = 0.02f;

    /// Game seconds since the start. Inside a fixed step, the time of that step.
    static double Time() { return inFixedStep_ ? FixedTime() : time_; }
    /// Game seconds that this frame covers. Inside a fixed step, the step's length.
    static float DeltaTime() { return inFixedStep_ ? kFixedStep : deltaTime_; }
    static double RealTime() { return realTime_; }
    static float RealDeltaTime() { return realDeltaTime_; }
    static std::int64_t FrameCount() { return frameCount_; }

    static float TimeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    /// The local date and time.
    static DateTime Now();
    static DateTime UtcNow();
    /// From here on the calendar shows `now`, in UTC, and moves with the frames instead of the machine's clock.
    static void SimulateCalendar(DateTime now) { simulatedNow_ = now; }

private:
    friend class Loop;

    static void BeginFrame(float realSeconds);
    /// Enters the next fixed step, when game time has reached it.
    static bool BeginFixedStep();
    static double FixedTime() { return static_cast<double>(fixedSteps_) * double{kFixedStep}; }

    static inline double time_ = 0;
    static inline double realTime_ = 0;
    static inline float deltaTime_ = 0;
    static inline float realDeltaTime_ = 0;
    static inline float timeScale_ = 1;
    static inline std::int64_t frameCount_ = 0;
    static inline std::int64_t fixedSteps_ = 0;
    static inline bool inFixedStep_ = false;
    static inline std::optional<DateTime> simulatedNow_;
};
