/*
 * Writes numbers as text through a decimal form of its own, so that rounding, padding and grouping
 * work on digits and not on binary fractions. A value becomes a Decimal, a pattern becomes a
 * NumberStyle, and Write joins the two. Without a pattern, the size of the number decides between
 * plain and exponent notation. FormatList walks a text and sends each placeholder's argument down
 * this same path.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// The largest 64-bit integer has 19 digits, so an unpatterned integer never gets an exponent.
constexpr int kIntegerDigits = 19;
/// Below ten to this power an unpatterned number is written with an exponent.
constexpr int kSmallestPlainExponent = -4;

/// A number as decimal digits: 0.DIGITS times ten to the power `point`. Zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    // Places outside the stored digits read as zero, which gives Write its padding on both sides.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    // When only zeros are left, the sign and the point are reset too, so -0.001 at two decimals is
    // "0.00" without a minus.
    void TrimZeros() {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty()) *this = {};
    }

    // Keeps `point + decimals` digits and carries by dropping trailing nines. 0.995 to two
    // decimals keeps "99", which empties and becomes "1" with the point moved up: 1.00. A negative
    // count, as for 0.004 to none, leaves zero.
    void RoundTo(int decimals) {
        const int kept = point + decimals;
        const bool up = DigitAt(kept) >= '5';
        digits.resize(std::clamp<int>(kept, 0, std::ssize(digits)));
        if (up) {
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "1";
                ++point;
            } else {
                ++digits.back();
            }
        }
        TrimZeros();
    }
};

struct NumberStyle {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string_view prefix = {};
    std::string_view suffix = {};
};

// The minus is cut from the text instead of negating the number, since the lowest 64-bit value has
// no positive twin. 1200 becomes digits "12" with point 4.
Decimal ToDecimal(std::int64_t number) {
    std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
    Decimal decimal{number < 0, digits, static_cast<int>(digits.size())};
    decimal.TrimZeros();
    return decimal;
}

// Needs a finite number, as the text must contain an exponent. Limiting the digits hides binary
// noise: 0.1f at seven digits is 1.000000e-01, which trims to "1" with point 0.
Decimal ToDecimal(double number, int significant) {
    char buffer[32];
    char* end =
        std::to_chars(buffer, std::end(buffer), std::abs(number), std::chars_format::scientific, significant - 1).ptr;
    const std::string text(buffer, end);
    const std::size_t exponentAt = text.find('e');
    Decimal decimal{number < 0, text[0] + text.substr(2, exponentAt - 2), std::stoi(text.substr(exponentAt + 1)) + 1};
    decimal.TrimZeros();
    return decimal;
}

NumberStyle LetterStyle(char letter, std::string_view digitCount) {
    int count = letter == 'D' ? 1 : 2;
    // With no digits after the letter, from_chars leaves the default: "F" means two decimals, "D"
    // one digit.
    std::from_chars(digitCount.begin(), digitCount.end(), count);
    if (letter == 'D') return {.minWhole = std::max(count, 1)};
    const bool percent = letter == 'P';
    return {.minDecimals = count,
            .maxDecimals = count,
            .grouped = letter != 'F',
            .percent = percent,
            .suffix = percent ? "%" : ""};
}

NumberStyle ParseStyle(std::string_view pattern) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(pattern.front())));
    if (std::string_view("FNDP").find(letter) != pattern.npos && pattern.size() <= 3)
        return LetterStyle(letter, pattern.substr(1));

    constexpr std::string_view kPicture = "0#,.";
    const std::size_t first = pattern.find_first_of(kPicture);
    // A pattern without any picture character gives a bare whole number, and its text is dropped.
    if (first == pattern.npos) return {};
    const std::size_t end = pattern.find_last_of(kPicture) + 1;
    const std::string_view picture = pattern.substr(first, end - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    // The views point into `pattern`, which must outlive the style. "#,#.##" asks for no whole
    // digits, so 0.5 is ".5" and zero is empty text; "0.0#" shows one or two decimals.
    return {.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
            .maxDecimals = static_cast<int>(decimals.size()),
            .grouped = whole.find(',') != whole.npos,
            .percent = pattern.find('%') != pattern.npos,
            .prefix = pattern.substr(0, first),
            .suffix = pattern.substr(end)};
}

std::string Write(Decimal number, const NumberStyle& style) {
    // Shifting before rounding makes 0.256 with "P0" come out as 26%. For zero, RoundTo puts the
    // point back.
    if (style.percent) number.point += 2;
    number.RoundTo(style.maxDecimals);

    std::string text = number.negative ? "-" : "";
    text += style.prefix;
    // `left` counts the whole digits still to write, this one included. 42 with "D4" starts two
    // places before its digits and gives 0042; in 1234 the comma follows the digit at `left` 4.
    for (int left = std::max(number.point, style.minWhole); left > 0; --left) {
        text += number.DigitAt(number.point - left);
        if (style.grouped && left > 1 && left % 3 == 1) text += ',';
    }
    const int decimals = std::max<int>(style.minDecimals, std::ssize(number.digits) - number.point);
    if (decimals > 0) text += '.';
    for (int place = 0; place < decimals; ++place) text += number.DigitAt(number.point + place);
    return text.append(style.suffix);
}

std::string Write(Decimal number, int significant, std::string_view pattern) {
    if (!pattern.empty()) return Write(number, ParseStyle(pattern));
    // Enough decimals that no significant digit is rounded away, even for the smallest number
    // written plainly.
    const NumberStyle plain{.maxDecimals = significant - kSmallestPlainExponent};
    const int exponent = number.point - 1;
    if (exponent >= kSmallestPlainExponent && exponent < significant) return Write(number, plain);
    // One digit stays before the point: 12345678 as a float is "1.234568E+07".
    number.point = 1;
    return Write(number, plain) + (exponent < 0 ? "E-" : "E+") + FormatNumber(std::abs(exponent), "00");
}

std::string WriteReal(double number, int significant, std::string_view pattern) {
    // These have no digits for ToDecimal to read, so they are answered first and ignore the
    // pattern.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    return Write(ToDecimal(number, significant), significant, pattern);
}

/// Appends the argument that a placeholder's inside ("1" or "1:0.00") names; false when it names none.
bool AppendArgument(std::string& text, std::string_view inside, std::initializer_list<FormatArgument> arguments) {
    std::size_t index = 0;
    const auto [rest, error] = std::from_chars(inside.begin(), inside.end(), index);
    const bool patterned = rest != inside.end() && *rest == ':';
    // Anything but a colon after the index, as in "{1x}", makes the placeholder invalid.
    if (error != std::errc() || index >= arguments.size() || (rest != inside.end() && !patterned)) return false;
    text += arguments.begin()[index].ToText(patterned ? std::string_view(rest + 1, inside.end()) : "");
    return true;
}

}  // namespace

std::string FormatArgument::ToText(std::string_view numberPattern) const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    if (const auto* number = std::get_if<float>(&value_)) return WriteReal(*number, kFloatDigits, numberPattern);
    if (const auto* number = std::get_if<double>(&value_)) return WriteReal(*number, kDoubleDigits, numberPattern);
    return Write(ToDecimal(std::get<std::int64_t>(value_)), kIntegerDigits, numberPattern);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const bool escaped = pattern.starts_with("{{") || pattern.starts_with("}}");
        const std::size_t close = !escaped && pattern.front() == '{' ? pattern.find('}') : pattern.npos;
        // When this fails, only the brace is copied and reading goes on right after it, so "{x
        // {0}" still fills its second placeholder. Inserted text is not scanned again, so braces
        // in an argument stay as they are.
        if (close != pattern.npos && AppendArgument(text, pattern.substr(1, close - 1), arguments)) {
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern.front();
            pattern.remove_prefix(escaped ? 2 : 1);
        }
    }
    return text;
}
