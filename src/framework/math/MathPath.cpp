#include "framework/math/MathPath.h"

#include <cmath>

Vec3 MathPath::GetPointAt(float) const { return end_; }

float MathPath::GetCurrentPathLastSec(float z) const {
    const float meanSpeed = std::abs(end_.z - start_.z) / time_;
    return std::abs(z - end_.z) / meanSpeed;
}

Vec3 MathPath::GetPointAroundZ(float z) const {
    return start_ + (end_ - start_) * ((z - start_.z) / (end_.z - start_.z));
}
