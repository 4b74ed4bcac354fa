#pragma once

#include <fmt/format.h>
#include <gmp.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

/// A signed whole number of any size: money, costs, incomes and prop amounts. Whole numbers convert to it freely;
/// a fraction must be cut on purpose, with `FromDouble`. Division and remainder truncate toward zero.
class BigInt {
public:
    BigInt() { mpz_init(value_); }
    template <std::signed_integral T>
    BigInt(T value) {
        mpz_init_set_si(value_, value);
    }
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) BigInt(T value) { mpz_init_set_ui(value_, value); }

    BigInt(const BigInt& other) { mpz_init_set(value_, other.value_); }
    BigInt(BigInt&& other) noexcept : BigInt() { mpz_swap(value_, other.value_); }
    BigInt& operator=(const BigInt& other);
    BigInt& operator=(BigInt&& other) noexcept;
    ~BigInt() { mpz_clear(value_); }

    /// Reads decimal digits with an optional sign and surrounding blanks.
    static std::optional<BigInt> TryParse(std::string_view text);
    /// As `TryParse`, but throws std::invalid_argument.
    static BigInt Parse(std::string_view text);
    /// Truncates toward zero. Throws std::overflow_error for an infinity or a NaN.
    static BigInt FromDouble(double value);
    static BigInt Pow(const BigInt& base, unsigned exponent);
    static BigInt Abs(const BigInt& value);

    std::string ToString() const;
    /// These two throw std::overflow_error when the value does not fit.
    int ToInt() const;
    std::int64_t ToInt64() const;
    double ToDouble() const { return mpz_get_d(value_); }
    float ToFloat() const { return static_cast<float>(ToDouble()); }

    int Sign() const { return mpz_sgn(value_); }
    bool IsZero() const { return Sign() == 0; }

    BigInt& operator+=(const BigInt& other);
    BigInt& operator-=(const BigInt& other);
    BigInt& operator*=(const BigInt& other);
    /// These two throw std::domain_error for a zero divisor.
    BigInt& operator/=(const BigInt& divisor);
    BigInt& operator%=(const BigInt& divisor);
    BigInt& operator++() { return *this += 1; }
    BigInt& operator--() { return *this -= 1; }
    BigInt operator-() const;

    friend BigInt operator+(BigInt a, const BigInt& b) { return std::move(a += b); }
    friend BigInt operator-(BigInt a, const BigInt& b) { return std::move(a -= b); }
    friend BigInt operator*(BigInt a, const BigInt& b) { return std::move(a *= b); }
    friend BigInt operator/(BigInt a, const BigInt& b) { return std::move(a /= b); }
    friend BigInt operator%(BigInt a, const BigInt& b) { return std::move(a %= b); }
    friend bool operator==(const BigInt& a, const BigInt& b) { return mpz_cmp(a.value_, b.value_) == 0; }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
        return mpz_cmp(a.value_, b.value_) <=> 0;
    }
    friend std::ostream& operator<<(std::ostream& stream, const BigInt& value);

private:
    mpz_t value_;
};

template <>
struct fmt::formatter<BigInt> : fmt::formatter<std::string> {
    auto format(const BigInt& value, format_context& context) const {
        return formatter<std::string>::format(value.ToString(), context);
    }
};
