#pragma once

#include "engine/core/BigInt.h"

inline namespace CFramework {

/// Where whole amounts meet fractional factors.
namespace NumberUtils {

/// `n` times `x` cut to four decimals, truncated toward zero. A factor that is not finite counts as 1, and one above
/// 10000 loses its fraction. Every cost and income goes through here, so this rounding is part of the balance.
BigInt Mutifloat(const BigInt& n, float x);

/// `count` + `step`, held within the range of an int: a saved count that has reached the top, as a damaged save may
/// hold, stays there rather than going round to far below nothing.
int SaturatedAdd(int count, int step);

}  // namespace NumberUtils
}  // namespace CFramework
