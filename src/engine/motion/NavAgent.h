#pragma once

#include "engine/scene/Component.h"

/// Walks its object round the obstacles of the NavSurface under it, or straight where there is
/// none. It keeps its height, and agents pass through one another.
class NavAgent final : public Component {
public:
    void SetDestination(Vec3 goal);
    /// Where the walk ends: the goal, or the nearest place to it when it lies deep inside an obstacle.
    Vec3 Destination() const { return destination_; }
    /// The length of the way that is left; 0 when there is none.
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity_; }
    void Stop();

    float speed = 3.5f;
    /// Degrees a second.
    float turnSpeed = 720;
    float stoppingDistance = 0;

    QUELLAN_FIELDS(speed, turnSpeed, stoppingDistance);

private:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

    /// The corners still to come, the next one last.
    std::vector<Vec3> corners_;
    Vec3 destination_{0};
    Vec3 velocity_{0};
};
