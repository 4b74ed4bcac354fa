/*
 * Wraps GMP integers in value semantics, with exceptions where GMP would abort, cut off digits or
 * accept loose text. Text passes a strict check before GMP sees it, and conversions to machine
 * integers test the range first. The compound operators work in place, and the binary operators in
 * the header are built on them.
 */
#include "engine/core/BigInt.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <stdexcept>

namespace {

constexpr int kDecimal = 10;
constexpr std::string_view kBlanks = " \t\r\n";

void RequireDivisor(const BigInt& divisor) {
    if (divisor.IsZero()) throw std::domain_error("BigInt division by zero");
}

}  // namespace

BigInt& BigInt::operator=(const BigInt& other) {
    mpz_set(value_, other.value_);
    return *this;
}

BigInt& BigInt::operator=(BigInt&& other) noexcept {
    // Swapping allocates nothing and leaves the old value in the source, which clears it when
    // destroyed.
    mpz_swap(value_, other.value_);
    return *this;
}

std::optional<BigInt> BigInt::TryParse(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    // "  +12 " is cut to "+12"; the early return above guarantees that a last non-blank exists.
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);

    const bool negative = text.starts_with('-');
    // One sign at most is removed, so "--5" fails the digit check and a lone "-" is refused as
    // empty. GMP itself does not accept a leading plus.
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // GMP would skip blanks between the digits.
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;

    BigInt result;
    // The copy supplies the terminating zero that GMP needs and a view may lack.
    mpz_set_str(result.value_, std::string(text).c_str(), kDecimal);
    return negative ? -result : result;
}

BigInt BigInt::Parse(std::string_view text) {
    if (auto value = TryParse(text)) return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
}

BigInt BigInt::FromDouble(double value) {
    // GMP has no representation for an infinity or a NaN, so they must be stopped before
    // mpz_set_d.
    if (!std::isfinite(value)) throw std::overflow_error(fmt::format("{} has no whole part", value));
    BigInt result;
    mpz_set_d(result.value_, value);
    return result;
}

BigInt BigInt::Pow(const BigInt& base, unsigned exponent) {
    BigInt result;
    // An exponent of 0 gives 1, even for a base of 0.
    mpz_pow_ui(result.value_, base.value_, exponent);
    return result;
}

BigInt BigInt::Abs(const BigInt& value) { return value.Sign() < 0 ? -value : value; }

std::string BigInt::ToString() const {
    constexpr size_t kSignAndTerminator = 2;
    // The size from GMP leaves out the sign and terminator and may be one digit too large, so the
    // text is cut to its real length below.
    std::string text(mpz_sizeinbase(value_, kDecimal) + kSignAndTerminator, '\0');
    mpz_get_str(text.data(), kDecimal, value_);
    text.resize(std::strlen(text.c_str()));
    return text;
}

int BigInt::ToInt() const {
    // Without this test mpz_get_si would silently drop the high bits.
    if (!mpz_fits_sint_p(value_)) throw std::overflow_error(ToString() + " does not fit in 32 bits");
    return static_cast<int>(mpz_get_si(value_));
}

std::int64_t BigInt::ToInt64() const {
    // mpz_get_si returns a long, so the build stops on platforms where long has 32 bits, such as
    // Windows.
    static_assert(sizeof(long) == sizeof(std::int64_t));
    if (!mpz_fits_slong_p(value_)) throw std::overflow_error(ToString() + " does not fit in 64 bits");
    return mpz_get_si(value_);
}

BigInt& BigInt::operator+=(const BigInt& other) {
    // GMP lets the result share storage with an operand, so adding a number to itself works too.
    mpz_add(value_, value_, other.value_);
    return *this;
}

BigInt& BigInt::operator-=(const BigInt& other) {
    mpz_sub(value_, value_, other.value_);
    return *this;
}

BigInt& BigInt::operator*=(const BigInt& other) {
    mpz_mul(value_, value_, other.value_);
    return *this;
}

BigInt& BigInt::operator/=(const BigInt& divisor) {
    // GMP would end the program on a zero divisor, so the check has to come first.
    RequireDivisor(divisor);
    mpz_tdiv_q(value_, value_, divisor.value_);
    return *this;
}

BigInt& BigInt::operator%=(const BigInt& divisor) {
    RequireDivisor(divisor);
    // The remainder takes the sign of the dividend: -7 divided by 2 gives -3, remainder -1.
    mpz_tdiv_r(value_, value_, divisor.value_);
    return *this;
}

BigInt BigInt::operator-() const {
    BigInt result;
    mpz_neg(result.value_, value_);
    return result;
}

std::ostream& operator<<(std::ostream& stream, const BigInt& value) { return stream << value.ToString(); }
