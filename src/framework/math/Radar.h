#pragma once

#include "framework/math/MathPath.h"

inline namespace CFramework {

/// A throw under gravity that joins two points in exactly the given time, and goes on falling afterwards.
class Radar final : public MathPath {
public:
    static constexpr float GRAVITY = 10;

    Radar(Vec3 start, Vec3 end, float time, float gravity = GRAVITY);

    Vec3 GetPointAt(float seconds) const override;
    Vec3 GetPointAroundZ(float z) const override;
    Vec3 GetSpeedAt(float seconds, float dt) const;
    /// When the arc comes down through that height; -1 when it never gets above it.
    float GetSecAroundY(float y) const;
    /// The origin when the arc never gets above that height.
    Vec3 GetPointAroundY(float y) const;
    Vec3 GetVertex() const;

    /// Changing it changes the fall but not the launch, so the arc then misses its end point.
    float G;

private:
    float Discriminant(float y) const;

    Vec3 launchSpeed_{0};
};

}  // namespace CFramework
