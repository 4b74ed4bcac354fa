#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/BigInt.h"

// Numbers to and from text in the "en-US" manner, whatever the machine's locale.
inline namespace CFramework {

/// Allows surrounding blanks, a sign, an exponent, and commas between the digits before the point: "1,5" is 15.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// Allows surrounding blanks and a sign.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);

// A text that is no such number logs an error and gives 0; `ParseToFloat` gives 1, since floats are mostly factors.
float ParseToFloat(std::string_view text);
double ParseToDouble(std::string_view text);
int ParseToInt(std::string_view text);
std::int64_t ParseToLong(std::string_view text);
BigInt ParseToBigInteger(std::string_view text);

std::string ParseToString(const auto& number) { return fmt::to_string(number); }

}  // namespace CFramework
