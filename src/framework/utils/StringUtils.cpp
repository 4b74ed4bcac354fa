/*
 * Shortens amounts above 999 to one to three leading digits, a tenth and a symbol, working on the
 * decimal text so that no precision is lost however large the number is. Negative amounts are
 * written in full. Floats become a BigInt and take the same path.
 */
#include "framework/utils/StringUtils.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace {

/// Entry k stands for 1000 to the power k + 1.
constexpr std::array ShortScaleSymbol = {"K", "M", "B",  "T",  "q",  "Q",  "s",  "S", "o", "n", "d",
                                         "U", "D", "Td", "qd", "Qd", "Sd", "St", "O", "N", "v", "c"};
constexpr size_t kDigitsPerSymbol = 3;

}  // namespace

std::string StringUtils::GetNumStr(const BigInt& num) {
    const std::string digits = num.ToString();
    if (num.Sign() < 0 || digits.size() <= kDigitsPerSymbol) return digits;

    const size_t thousands = (digits.size() - 1) / kDigitsPerSymbol;
    // The 22 symbols reach up to 69 digits. A number of 70 digits gives 23 thousands and is
    // written as "1.2e69".
    if (thousands > ShortScaleSymbol.size()) return fmt::format("{}.{}e{}", digits[0], digits[1], digits.size() - 1);

    // Between 1 and 3: for 1234567, `thousands` is 2 and `leading` is 1, which gives "1.2M".
    const size_t leading = digits.size() - thousands * kDigitsPerSymbol;
    return fmt::format("{}.{}{}", digits.substr(0, leading), digits[leading], ShortScaleSymbol[thousands - 1]);
}

std::span<const char* const> StringUtils::ShortScaleSymbols() { return ShortScaleSymbol; }

std::string StringUtils::GetNumStr(float num) {
    return GetNumStr(std::isfinite(num) ? BigInt::FromDouble(std::nearbyint(num)) : BigInt());
}
