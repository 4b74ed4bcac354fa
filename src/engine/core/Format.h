#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// Turns values into the text that players read, the same in every locale.
///
/// A number pattern is either a letter with a digit count ("F1" decimals, "N0" decimals and thousands
/// commas, "D2" zero padding, "P0" per cent) or a picture such as "0.00", "0.#", "00" or "#,#.##".
/// Halves round away from zero, and a float counts with seven significant digits only.
class FormatArgument {
public:
    FormatArgument(std::string text) : value_(std::move(text)) {}
    FormatArgument(std::string_view text) : value_(std::string(text)) {}
    FormatArgument(const char* text) : value_(std::string(text)) {}
    FormatArgument(char letter) : value_(std::string(1, letter)) {}
    FormatArgument(bool flag) : value_(std::string(flag ? "True" : "False")) {}
    FormatArgument(float number) : value_(number) {}
    FormatArgument(double number) : value_(number) {}
    FormatArgument(std::integral auto number) : value_(static_cast<std::int64_t>(number)) {}

    template <typename T>
    requires requires(const T& value) { std::string(value.ToString()); }
    FormatArgument(const T& value) : value_(std::string(value.ToString())) {}

    template <typename E>
    requires std::is_enum_v<E> && requires(E value) { EnumName(value); }
    FormatArgument(E value) : value_(std::string(EnumName(value))) {}

    std::string ToText(std::string_view numberPattern = {}) const;

private:
    std::variant<std::string, std::int64_t, float, double> value_;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills "{0}" and "{1:0.00}"; "{{" and "}}" are braces. Patterns come from translators, so a
/// placeholder that is broken or has no argument stays as written.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

inline std::string ToText(const FormatArgument& value) { return value.ToText(); }

inline std::string FormatNumber(const FormatArgument& number, std::string_view numberPattern) {
    return number.ToText(numberPattern);
}
