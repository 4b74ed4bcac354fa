#include "framework/utils/NumberText.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Log.h"
#include "framework/utils/Extend.h"

inline namespace CFramework {
namespace {

template <class Number>
std::optional<Number> ReadWhole(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::string WithoutGroupSeparators(std::string_view text) {
    const size_t firstDigit = text.find_first_of("0123456789");
    const size_t fraction = std::min(text.find_first_of(".eE"), text.size());
    if (firstDigit >= fraction) return std::string(text);
    return std::string(text.substr(0, firstDigit)) +
           ReplaceAll(text.substr(firstDigit, fraction - firstDigit), ",", "") + std::string(text.substr(fraction));
}

template <class Number>
Number OrFallback(std::optional<Number> value, std::string_view text, Number fallback) {
    if (!value) Log::Error(fmt::format("{} Convert Error:not a number of the asked kind", text));
    return value.value_or(fallback);
}

}  // namespace

std::optional<float> TryParseFloat(std::string_view text) { return ReadWhole<float>(WithoutGroupSeparators(text)); }
std::optional<double> TryParseDouble(std::string_view text) { return ReadWhole<double>(WithoutGroupSeparators(text)); }
std::optional<int> TryParseInt(std::string_view text) { return ReadWhole<int>(text); }
std::optional<std::int64_t> TryParseLong(std::string_view text) { return ReadWhole<std::int64_t>(text); }

float ParseToFloat(std::string_view text) { return OrFallback(TryParseFloat(text), text, 1.0f); }
double ParseToDouble(std::string_view text) { return OrFallback(TryParseDouble(text), text, 0.0); }
int ParseToInt(std::string_view text) { return OrFallback(TryParseInt(text), text, 0); }
std::int64_t ParseToLong(std::string_view text) { return OrFallback<std::int64_t>(TryParseLong(text), text, 0); }
BigInt ParseToBigInteger(std::string_view text) { return OrFallback(BigInt::TryParse(text), text, BigInt()); }

}  // namespace CFramework
