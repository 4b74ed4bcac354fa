#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A date and time of day as a wall clock shows it, to the microsecond, with no time zone: every
/// day has 24 hours. The default is the first moment of the year 1.
class DateTime {
public:
    static constexpr int kSecondsPerDay = 86'400;

    DateTime() : DateTime(1, 1, 1) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The moment that many seconds after 1970-01-01 00:00:00.
    static DateTime FromEpochSeconds(double seconds) { return DateTime(1970, 1, 1).AddSeconds(seconds); }
    /// Reads "2026-03-02 09:00:00" or "2026/3/2 9:00:00"; the time or its seconds may be left out.
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return SecondOfDay() / 3600; }
    int Minute() const { return SecondOfDay() / 60 % 60; }
    int Second() const { return SecondOfDay() % 60; }
    /// Sunday is 0.
    int DayOfWeek() const;
    /// The midnight that began this day.
    DateTime Date() const;
    double EpochSeconds() const { return *this - DateTime(1970, 1, 1); }
    /// "yyyy-MM-dd HH:mm:ss". A moment before the year 1 or after 9999 is written as the nearest one that Parse reads.
    std::string ToString() const;

    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    [[nodiscard]] DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    [[nodiscard]] DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }

    /// The seconds from `earlier` to this moment; negative when it is in fact later.
    double operator-(const DateTime& earlier) const;
    // NOLINTNEXTLINE(modernize-use-nullptr): clang 14 takes the 0 of the comparison it writes for a pointer.
    auto operator<=>(const DateTime&) const = default;

private:
    int SecondOfDay() const { return static_cast<int>(*this - Date()); }

    std::int64_t microseconds_;  // since 1970
};
