#include "framework/math/Math2d.h"

#include <cmath>
#include <map>
#include <numbers>
#include <optional>

namespace {

constexpr float kGravity = 9.8f;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kCachedSigma = 1.5f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool IsOnSegment(Vec2 point, Vec2 a, Vec2 b) {
    const bool withinBox = glm::clamp(point, glm::min(a, b), glm::max(a, b)) == point;
    return withinBox && Cross(a - point, b - point) == 0;
}

/// Parallel segments share exactly one point only when all the ends that touch the other segment coincide.
std::optional<Vec2> SingleSharedEnd(Vec2 p0, Vec2 p1, Vec2 q0, Vec2 q1) {
    std::optional<Vec2> shared;
    for (const Vec2 end : {p0, p1, q0, q1}) {
        if (!IsOnSegment(end, p0, p1) || !IsOnSegment(end, q0, q1)) continue;
        if (shared && *shared != end) return std::nullopt;
        shared = end;
    }
    return shared;
}

std::optional<Vec2> Meet(Vec2 p0, Vec2 p1, Vec2 q0, Vec2 q1) {
    const float turn = Cross(p1 - p0, q1 - q0);
    if (turn == 0) return SingleSharedEnd(p0, p1, q0, q1);
    const float alongP = Cross(q0 - p0, q1 - q0) / turn;
    const float alongQ = Cross(q0 - p0, p1 - p0) / turn;
    if (alongP < 0 || alongP > 1 || alongQ < 0 || alongQ > 1) return std::nullopt;
    return p0 + (p1 - p0) * alongP;
}

Grid<float> BuildKernel(float sigma, int radius) {
    constexpr float kEuler = 2.71828f;
    Grid<float> kernel({2 * radius + 1, 2 * radius + 1});
    float sum = 0;
    kernel.ForEachIndex([&](const auto& index) {
        const int squared = (index[0] - radius) * (index[0] - radius) + (index[1] - radius) * (index[1] - radius);
        kernel[index] = std::pow(kEuler, -squared / (2 * sigma * sigma)) / (2 * kPi * sigma * sigma);
        sum += kernel[index];
    });
    kernel.ForEachIndex([&](const auto& index) { kernel[index] /= sum; });
    return kernel;
}

Grid<float> Kernel(float sigma, int radius) {
    static std::map<int, Grid<float>> gaussianCoreDic;
    if (sigma != kCachedSigma) return BuildKernel(sigma, radius);
    if (!gaussianCoreDic.contains(radius)) gaussianCoreDic.emplace(radius, BuildKernel(sigma, radius));
    return gaussianCoreDic.at(radius);
}

void Blur(Grid<float>& grid, const Grid<float>& kernel, bool isCircle) {
    const int radius = kernel.Length(0) / 2;
    const int centre = grid.Length(0) / 2;
    const auto square = [](int value) { return value * value; };
    for (int row = radius; row < grid.Length(0) - radius; ++row) {
        for (int column = radius; column < grid.Length(1) - radius; ++column) {
            if (isCircle && square(row - centre) + square(column - centre) > square(centre - radius)) continue;
            float sum = 0;
            kernel.ForEachIndex([&](const auto& index) {
                sum += kernel[index] * grid(row + index[0] - radius, column + index[1] - radius);
            });
            grid(row, column) = sum;
        }
    }
}

float Sample(const Grid<float>& grid, float x, float y) {
    const int m = static_cast<int>(x);
    const int n = static_cast<int>(y);
    if (m + 1 >= grid.Length(0) || n + 1 >= grid.Length(1)) return grid(m, n);
    const float u = x - m;
    const float v = y - n;
    return (1 - u) * (1 - v) * grid(m, n) + u * (1 - v) * grid(m + 1, n) + (1 - u) * v * grid(m, n + 1) +
           u * v * grid(m + 1, n + 1);
}

Grid<float> Resample(const Grid<float>& source, int height, int width) {
    Grid<float> result({height, width});
    result.ForEachIndex([&](const auto& index) {
        result[index] = Sample(source, static_cast<float>(index[0]) * source.Length(0) / height,
                               static_cast<float>(index[1]) * source.Length(1) / width);
    });
    return result;
}

}  // namespace

float Math2d::ParabolaGetHeight(float angle, float speed, float distance) {
    const float seconds = distance / (speed * std::cos(glm::radians(angle)));
    return distance * std::tan(glm::radians(angle)) - kGravity / 2 * seconds * seconds;
}

float Math2d::ParabolaGetMaxDis(float speed, float angle) {
    return std::cos(glm::radians(angle)) * 2 * speed * speed * std::sin(glm::radians(angle)) / kGravity;
}

float Math2d::ParabolaGetAngle(Vec3 start, Vec3 end, float speed) {
    return glm::degrees(std::asin(glm::distance(start, end) * kGravity / (speed * speed)) / 2);
}

float Math2d::ParabolaGetDis(float speed, float angle, float height) {
    const float rise = speed * std::sin(glm::radians(angle));
    const float discriminant = rise * rise - 2 * kGravity * height;
    if (discriminant < 0) return 0;
    return std::cos(glm::radians(angle)) * speed * (rise + std::sqrt(discriminant)) / kGravity;
}

bool Math2d::IsPointInsidePolygon(Vec2 point, std::span<const Vec2> corners, bool containEdge) {
    float winding = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 previous = i == 0 ? corners.back() : corners[i - 1];
        if (IsOnSegment(point, previous, corners[i])) return containEdge;
        winding +=
            std::atan2(Cross(previous - point, corners[i] - point), glm::dot(previous - point, corners[i] - point));
    }
    return std::nearbyint(winding / kPi) != 0;
}

bool Math2d::SegmentIntersection(Vec2 p0, Vec2 p1, Vec2 q0, Vec2 q1, Vec2& intersection) {
    const auto point = Meet(p0, p1, q0, q1);
    intersection = point.value_or(Vec2(0));
    return point.has_value();
}

void Math2d::GaussianBlur(Grid<float>& grid, float sigma, int radius, bool isCircle) {
    Blur(grid, Kernel(sigma, radius), isCircle);
}

std::future<void> Math2d::GaussianBlurAsync(Grid<float>& grid, float sigma, int radius, bool isCircle) {
    return std::async(std::launch::async, Blur, std::ref(grid), Kernel(sigma, radius), isCircle);
}

std::future<Grid<float>> Math2d::BilinearInterp(const Grid<float>& grid, int height, int width) {
    return std::async(std::launch::async, Resample, std::cref(grid), height, width);
}

std::future<Grid<float>> Math2d::ZoomBilinearInterpAsync(const Grid<float>& grid, int width, int height) {
    return BilinearInterp(grid, height, width);
}
