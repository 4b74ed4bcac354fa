#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/motion/OrientedBox.h"

class dtNavMesh;
class dtNavMeshQuery;

/// The walkable part of a level floor, and the shortest ways across it.
class NavMesh {
public:
    /// The floor is the rectangle round `center`; a walker keeps `clearance` from its edge and from every obstacle.
    NavMesh(Vec3 center, Vec2 size, std::span<const OrientedBox> obstacles, float clearance);

    /// The corners of the way, without its start. It ends as near to `to` as a walker can get.
    /// Empty when either end is far from anything walkable.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

private:
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh_;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
};
