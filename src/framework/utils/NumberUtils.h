#pragma once

#include "engine/core/BigInt.h"

inline namespace CFramework {

/// Where whole amounts meet fractional factors.
namespace NumberUtils {

/// `n` times `x` cut to four decimals, truncated toward zero. A factor that is not finite counts as 1, and one above
/// 10000 loses its fraction. Every cost and income goes through here, so this rounding is part of the balance.
BigInt Mutifloat(const BigInt& n, float x);

}  // namespace NumberUtils
}  // namespace CFramework
