#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

// Space is left-handed: x is right, y is up and z is forward. Angles are in degrees.
// The build defines GLM_FORCE_CTOR_INIT: vectors start at zero, rotations at the identity.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// A colour in sRGB with straight alpha, each channel from 0 to 1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromRgb(unsigned rgb, float alpha = 1) {
        const auto channel = [](unsigned bits) { return static_cast<float>(bits & 0xFFU) / 255.0f; };
        return {channel(rgb >> 16U), channel(rgb >> 8U), channel(rgb), alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA"; the "#" may be left out.
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle given by its lowest corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Rect Intersection(const Rect& o) const { return FromCorners(glm::max(Min(), o.Min()), glm::min(Max(), o.Max())); }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }

/// Blends with `t` held between 0 and 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);
/// The normalised straight blend, by the shorter way round.
Quat Lerp(const Quat& from, const Quat& to, float t);

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
/// Moves by at most `maxStep`, and never past the target.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
float MoveTowards(float from, float to, float maxStep);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The angles that FromEuler turns into `rotation`, each from 0 up to 360.
Vec3 ToEuler(const Quat& rotation);
/// The rotation whose z axis points along `forward`; the identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
