#include "framework/utils/RandomUtils.h"

#include <fmt/format.h>

inline namespace CFramework {
namespace RandomUtils {

size_t SelectByPercent(std::span<const float> weights, float draw) {
    constexpr float kWhole = 100;
    float sum = 0;
    size_t lastPositive = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (draw < sum) return i;
        if (weights[i] > 0) lastPositive = i;
    }
    // The draw includes 100 itself, which lies below no running sum.
    if (sum >= kWhole) return lastPositive;
    throw std::runtime_error(fmt::format("NoSelect!{}", draw));
}

size_t RandomIndex(size_t count) { return Random::Range(0, static_cast<int>(count)); }

float GetRandomSign() { return Random::Range(-1.0f, 1.0f) >= 0 ? 1 : -1; }

Vec3 GetRandomVector3InLine(Vec3 p1, Vec3 p2) { return p1 + (p2 - p1) * Random::Range(0.0f, 1.0f); }

Vec3 GetRandomVector3InCircle(Vec3 centre, float radius) {
    const Vec2 offset = Random::InsideUnitCircle() * radius;
    return centre + Vec3(offset.x, 0, offset.y);
}

}  // namespace RandomUtils
}  // namespace CFramework
