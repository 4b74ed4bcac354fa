#pragma once

#include "engine/core/Math.h"

inline namespace CFramework {

/// A path from one point to another that takes a given time. The caller keeps the time.
class MathPath {
public:
    virtual ~MathPath() = default;

    virtual Vec3 GetPointAt(float seconds) const;
    Vec3 GetStartPoint() const { return start_; }
    Vec3 GetEndPoint() const { return end_; }
    float GetFullTime() const { return time_; }
    /// Seconds from depth `z` to the end, at the path's mean speed along z.
    float GetCurrentPathLastSec(float z) const;
    virtual Vec3 GetPointAroundZ(float z) const;

protected:
    MathPath(Vec3 start, Vec3 end, float time) : start_(start), end_(end), time_(time) {}

private:
    Vec3 start_;
    Vec3 end_;
    float time_;
};

}  // namespace CFramework
