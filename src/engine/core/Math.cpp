/*
 * Parses colours and supplies the vector and rotation helpers that need more than one expression.
 * FromEuler, ToEuler and LookRotation share the convention of x right, y up and z forward, so a
 * change to one must be matched in the others.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <cmath>

namespace {

constexpr float kTiny = 1e-5f;

template <class Vec>
Vec UnitOrZero(Vec v) {
    const float length = glm::length(v);
    return length > kTiny ? v / length : Vec(0);
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // The parse must reach the end of the text: "12G" stops at the G and gives nothing. Empty or
    // overlong text is turned away by the size switch.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    switch (text.size()) {
        // Doubles each digit: F80 gives 0xFF0000 + 0x8800 + 0, which is FF8800.
        case 3: return FromRgb((bits & 0xF00U) * 0x1100 + (bits & 0xF0U) * 0x110 + (bits & 0xFU) * 0x11);
        case 6: return FromRgb(bits);
        case 8: return FromRgb(bits >> 8U, static_cast<float>(bits & 0xFFU) / 255.0f);
        default: return std::nullopt;
    }
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    // A quaternion and its negative are the same rotation, so flipping the sign when the dot
    // product is negative blends the shorter way.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    const float share = Clamp01(t);
    return glm::normalize(from * (1 - share) + nearer * share);
}

Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }
Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test keeps a negative step from dividing by zero when the points coincide.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // The rightmost factor turns first. ToEuler's formulas hold for this order alone.
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The length of the forward axis on the ground plane, which is the cosine of the pitch. Near
    // zero, the terms that yaw and roll are read from below vanish too.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 angles{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-3f) {
        angles.y = std::atan2(axes[2].x, axes[2].z);
        angles.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn.
        angles.y = std::atan2(-axes[0].z, axes[0].x);
    }
    angles = glm::degrees(angles);
    // Brings -30 to 330, while rounding noise such as -0.00001 becomes 0 instead of almost 360.
    for (int i = 0; i < 3; ++i) angles[i] = angles[i] < -1e-4f ? angles[i] + 360 : std::max(angles[i], 0.0f);
    return angles;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? -kForward * z.y : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}
