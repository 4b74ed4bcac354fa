/*
 * Walks along the corners that a NavSurface finds. SetDestination plans the whole way once and
 * stores it in reverse; OnUpdate then uses up corners from the back until the stopping distance is
 * reached. A surface rebuilt during the walk does not change the way already planned.
 */
#include "engine/motion/NavAgent.h"

#include "engine/core/Clock.h"
#include "engine/motion/NavSurface.h"
#include "engine/motion/Turning.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(NavAgent);

namespace {
/// A goal beside a wall lies within the mesh's clearance; an agent steps this far off to reach it.
constexpr float kOffMeshReach = 0.75f;
}  // namespace

void NavAgent::SetDestination(Vec3 goal) {
    const Vec3 start = Owner().Position();
    goal.y = start.y;
    NavSurface* surface = NavSurface::Under(start);
    corners_ = surface ? surface->FindPath(start, goal) : std::vector<Vec3>();
    for (Vec3& corner : corners_) corner.y = start.y;

    // The goal itself is added when no way was found, when it lies off the surface, or when the
    // way ends close to it. Otherwise the walk ends at the last corner.
    const bool goalIsOffSurface = surface && !surface->Reaches({.center = goal});
    if (corners_.empty() || goalIsOffSurface || glm::distance(corners_.back(), goal) <= kOffMeshReach)
        corners_.push_back(goal);
    destination_ = corners_.back();
    std::ranges::reverse(corners_);
}

float NavAgent::RemainingDistance() const {
    if (corners_.empty()) return 0;
    float distance = glm::distance(Owner().Position(), corners_.back());
    for (size_t i = 1; i < corners_.size(); ++i) distance += glm::distance(corners_[i - 1], corners_[i]);
    return distance;
}

void NavAgent::Stop() {
    corners_.clear();
    velocity_ = Vec3(0);
}

void NavAgent::OnUpdate() {
    const float seconds = Clock::DeltaTime();
    if (corners_.empty() || seconds == 0) return;

    const Vec3 start = Owner().Position();
    const float left = RemainingDistance() - stoppingDistance;
    Vec3 position = start;
    // One stride may pass several corners: at speed 3.5, a frame of 0.1 seconds gives 0.35, and a
    // corner 0.1 away leaves 0.25 for the next side.
    for (float stride = std::min(speed * seconds, left); stride > 0 && !corners_.empty();) {
        const float toCorner = glm::distance(position, corners_.back());
        position = MoveTowards(position, corners_.back(), stride);
        if (toCorner <= stride) corners_.pop_back();
        stride -= toCorner;
    }
    velocity_ = (position - start) / seconds;
    Owner().SetPosition(position);
    // Must come before Stop, which sets velocity_ to zero.
    TurnTowards(Owner(), velocity_, turnSpeed * seconds);
    if (left <= speed * seconds || corners_.empty()) Stop();
}
