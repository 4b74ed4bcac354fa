#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

inline namespace CFramework {

/// Stored dates, elapsed time and countdown texts.
namespace TimeUtils {

/// "2024-03-05 14:07:09", in local time: the form of every date in a save.
std::string GetDateTimeStr();
std::string GetDateTimeStr(DateTime time);
/// Throws std::invalid_argument for an empty or malformed text.
DateTime GetDateTime(std::string_view text);
/// An absent text is the first moment of the year 1.
DateTime GetDateTime(const std::same_as<std::optional<std::string>> auto& text) {
    return text ? GetDateTime(*text) : DateTime();
}

/// The seconds between the two, whichever is later.
double GetTimeSub(DateTime t1, DateTime t2);

/// Since 1970 in UTC.
std::int64_t GetNowSec();
std::int64_t GetNowMilliSec();

/// "04:09", "49:05:07", and from three days on "03-04:05". Fractions of a second are never shown.
std::string GetTimeStrExact(double seconds, bool remainMS = false);
/// As `GetTimeStrExact` with days from the first on, or with `needFormat` "01d01h01m", "01h01m01s" and "01m01s".
std::string GetTimeStr_Christmas(double seconds, bool needFormat);
/// "05:04:03". Whole days are dropped and the seconds are cut.
std::string GetTimeStr24H(double seconds);

}  // namespace TimeUtils
}  // namespace CFramework
