/*
 * Reads the clock, converts dates to and from text, and turns seconds into countdown texts. Each
 * countdown function first makes the seconds whole, splits them in a `Countdown` and passes that
 * to a writer. `Shortest` and `WithUnits` pick their form by the largest unit present, while
 * `WithHours` has a fixed one.
 */
#include "framework/utils/TimeUtils.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/core/Clock.h"

inline namespace CFramework {
namespace TimeUtils {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kHoursPerDay = 24;

// Each field holds only what the larger ones leave over: 93784 seconds give 1 day, 2 hours, 3
// minutes and 4 seconds.
struct Countdown {
    explicit Countdown(std::int64_t total)
        : days(total / DateTime::kSecondsPerDay),
          hours(total % DateTime::kSecondsPerDay / kSecondsPerHour),
          minutes(total % kSecondsPerHour / kSecondsPerMinute),
          seconds(total % kSecondsPerMinute) {}

    std::int64_t days, hours, minutes, seconds;
};

// The sign is written apart so that it does not use up one of the two padded places: -5 gives
// "-05". Values above 99 keep all their digits.
std::string TwoDigits(std::int64_t value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value)); }

std::string WithHours(const Countdown& left) {
    return TwoDigits(left.hours) + ":" + TwoDigits(left.minutes) + ":" + TwoDigits(left.seconds);
}

std::string Shortest(const Countdown& left) {
    if (left.days >= 1) return TwoDigits(left.days) + "-" + TwoDigits(left.hours) + ":" + TwoDigits(left.minutes);
    if (left.hours >= 1) return WithHours(left);
    return TwoDigits(left.minutes) + ":" + TwoDigits(left.seconds);
}

std::string WithUnits(const Countdown& left) {
    const std::string minutes = TwoDigits(left.minutes) + "m";
    // Once there are days the seconds are left out, as in `Shortest`.
    if (left.days > 0) return TwoDigits(left.days) + "d" + TwoDigits(left.hours) + "h" + minutes;
    return (left.hours > 0 ? TwoDigits(left.hours) + "h" : "") + minutes + TwoDigits(left.seconds) + "s";
}

}  // namespace

std::string GetDateTimeStr() { return GetDateTimeStr(Clock::Now()); }

std::string GetDateTimeStr(DateTime time) { return time.ToString(); }

DateTime GetDateTime(std::string_view text) {
    if (const auto time = DateTime::Parse(text)) return *time;
    throw std::invalid_argument(fmt::format("\"{}\" is not a date", text));
}

double GetTimeSub(DateTime t1, DateTime t2) { return std::abs(t1 - t2); }

std::int64_t GetNowSec() { return static_cast<std::int64_t>(Clock::UtcNow().EpochSeconds()); }

// Multiplied before the cast, which would otherwise drop the part of a second.
std::int64_t GetNowMilliSec() { return static_cast<std::int64_t>(Clock::UtcNow().EpochSeconds() * 1000); }

std::string GetTimeStrExact(double seconds, bool /*remainMS*/) {
    constexpr int kFewestDaysShown = 3;
    // Rounded as a whole, or 119.6 seconds would read "01:60".
    Countdown left(std::llround(seconds));
    // Leaving 0 days behind sends `Shortest` to its form with hours: 2 days and 1 hour become 49
    // hours.
    if (left.days < kFewestDaysShown) left.hours += std::exchange(left.days, 0) * kHoursPerDay;
    return Shortest(left);
}

std::string GetTimeStr_Christmas(double seconds, bool needFormat) {
    const Countdown left(std::llround(seconds));
    return needFormat ? WithUnits(left) : Shortest(left);
}

// Cut before `llround`, which would turn 59.6 into 60. `WithHours` does not read the days, so
// 90000 seconds give "01:00:00".
std::string GetTimeStr24H(double seconds) { return WithHours(Countdown(std::llround(std::trunc(seconds)))); }

}  // namespace TimeUtils
}  // namespace CFramework
