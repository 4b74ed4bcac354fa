/*
 * Turns calendar fields and text into one count of microseconds, and back again. The count is the
 * only state, so comparing, subtracting and adding work on plain integers, and the calendar is
 * consulted only to build a moment or to show it. Reading a field first finds the day that holds
 * the moment; the time of day is what remains after that day's midnight.
 */
#include "engine/core/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>

namespace {

namespace chrono = std::chrono;

constexpr double kMicrosecondsPerSecond = 1e6;

chrono::year_month_day CivilDay(int year, int month, int day) { return chrono::year(year) / month / day; }

// Rounds down, not towards zero, because moments before 1970 have negative counts: -1 microsecond
// belongs to 1969-12-31. This also keeps the time since midnight from going negative.
chrono::sys_days DayOf(std::int64_t microseconds) {
    return chrono::sys_days(chrono::floor<chrono::days>(chrono::microseconds(microseconds)));
}

}  // namespace

// Nothing is checked here. The time is added as durations, so hour 25 lands on the next day; Parse
// does its checks before it calls this.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto moment = chrono::sys_days(CivilDay(year, month, day)) + chrono::hours(hour) + chrono::minutes(minute) +
                        chrono::seconds(second);
    microseconds_ = chrono::microseconds(moment.time_since_epoch()).count();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::array<std::string_view, 6> kSeparatorBefore{"", "-/", "-/", " T", ":", ":"};
    std::array<int, 6> parts{};
    size_t count = 0;
    for (; count < parts.size() && !text.empty(); ++count) {
        if (count > 0) {
            if (kSeparatorBefore[count].find(text.front()) == std::string_view::npos) return std::nullopt;
            text.remove_prefix(1);
        }
        // A sign is read as part of the number, so "2026--3-1" gives month -3 and is refused here.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parts[count]);
        if (error != std::errc() || parts[count] < 0) return std::nullopt;
        text.remove_prefix(end - text.data());
    }
    const auto [year, month, day, hour, minute, second] = parts;
    // Three parts are a date, five add hours and minutes, six add seconds. An hour alone, as in
    // "2026-03-02 09", is refused.
    const bool complete = text.empty() && (count == 3 || count >= 5);
    // The upper limits come before CivilDay because chrono does not keep a month or day above 255
    // intact. A zero month or a day such as February 30 is left to ok().
    const bool inRange =
        year >= 1 && year <= 9999 && month <= 12 && day <= 31 && hour < 24 && minute < 60 && second < 60;
    if (!complete || !inRange || !CivilDay(year, month, day).ok()) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(microseconds_)).year()); }

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(microseconds_)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(microseconds_)).day()));
}

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(microseconds_)).c_encoding()); }

DateTime DateTime::Date() const {
    DateTime midnight = *this;
    midnight.microseconds_ = chrono::microseconds(DayOf(microseconds_).time_since_epoch()).count();
    return midnight;
}

std::string DateTime::ToString() const {
    // A clock far off must still leave dates that the next start can read.
    static const DateTime first(1, 1, 1);
    static const DateTime last(9999, 12, 31, 23, 59, 59);
    const DateTime shown = std::clamp(*this, first, last);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", shown.Year(), shown.Month(), shown.Day(), shown.Hour(),
                       shown.Minute(), shown.Second());
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Far beyond any real date, and small enough that a wild stored number cannot overflow.
    constexpr double kLongestStep = 4e11;
    DateTime later = *this;
    // The longest step is 4e17 microseconds, well inside the 9.2e18 that 64 bits hold.
    later.microseconds_ += std::llround(std::clamp(seconds, -kLongestStep, kLongestStep) * kMicrosecondsPerSecond);
    return later;
}

double DateTime::operator-(const DateTime& earlier) const {
    return static_cast<double>(microseconds_ - earlier.microseconds_) / kMicrosecondsPerSecond;
}
