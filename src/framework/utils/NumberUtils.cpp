#include "framework/utils/NumberUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

BigInt NumberUtils::Mutifloat(const BigInt& n, float x) {
    constexpr int kScale = 10000;
    if (!std::isfinite(x)) return n;
    if (std::abs(x) > kScale) return n * BigInt::FromDouble(x);
    // In single precision 0.7 scales to exactly 7000; in double precision it would be cut to 6999.
    const float scaled = x * kScale;
    return n * static_cast<int>(scaled) / kScale;
}

int NumberUtils::SaturatedAdd(int count, int step) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + step, Limits::min(), Limits::max()));
}
