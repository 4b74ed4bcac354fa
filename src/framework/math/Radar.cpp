#include "framework/math/Radar.h"

#include <cmath>

#include "engine/core/Log.h"
#include "framework/math/Planar.h"

Radar::Radar(Vec3 start, Vec3 end, float time, float gravity) : MathPath(start, end, time), G(gravity) {
    if (time == 0) {
        Log::Error("Time is 0");
        return;
    }
    launchSpeed_ = (end - start) / time;
    launchSpeed_.y += time * gravity / 2;
}

Vec3 Radar::GetPointAt(float seconds) const {
    Vec3 point = GetStartPoint() + launchSpeed_ * seconds;
    point.y -= G * seconds * seconds / 2;
    return IsLegal(point) ? point : Vec3(0);
}

Vec3 Radar::GetPointAroundZ(float z) const { return GetPointAt((z - GetStartPoint().z) / launchSpeed_.z); }

Vec3 Radar::GetSpeedAt(float seconds, float dt) const {
    if (seconds == 0) return (GetPointAt(dt) - GetPointAt(0)) / dt;
    return (GetPointAt(seconds) - GetPointAt(seconds - dt)) / dt;
}

float Radar::GetSecAroundY(float y) const {
    const float discriminant = Discriminant(y);
    return discriminant > 0 ? (launchSpeed_.y + std::sqrt(discriminant)) / G : -1;
}

Vec3 Radar::GetPointAroundY(float y) const { return Discriminant(y) > 0 ? GetPointAt(GetSecAroundY(y)) : Vec3(0); }

Vec3 Radar::GetVertex() const { return GetPointAt(launchSpeed_.y / G); }

float Radar::Discriminant(float y) const { return launchSpeed_.y * launchSpeed_.y - 2 * G * (y - GetStartPoint().y); }
