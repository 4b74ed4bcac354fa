/*
 * Keeps the enabled surfaces and obstacles in two lists. An obstacle that comes or goes only
 * discards the meshes of the surfaces it touches, and FindPath builds a mesh again when it has
 * none, so many changes between two searches cost one build.
 */
#include "engine/motion/NavSurface.h"

#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(NavObstacle);
QUELLAN_COMPONENT(NavSurface);

namespace {

std::vector<NavSurface*> surfaces;
std::vector<const NavObstacle*> obstacles;

void RebuildUnder(const NavObstacle& obstacle) {
    for (NavSurface* surface : surfaces) {
        if (surface->Reaches(obstacle.WorldBox())) surface->Rebuild();
    }
}

}  // namespace

void NavObstacle::OnEnable() {
    obstacles.push_back(this);
    RebuildUnder(*this);
}

void NavObstacle::OnDisable() {
    std::erase(obstacles, this);
    RebuildUnder(*this);
}

NavSurface* NavSurface::Under(Vec3 position) {
    const auto found =
        std::ranges::find_if(surfaces, [&](const NavSurface* each) { return each->Reaches({.center = position}); });
    return found == surfaces.end() ? nullptr : *found;
}

std::vector<Vec3> NavSurface::FindPath(Vec3 from, Vec3 to) {
    if (!mesh_) {
        std::vector<OrientedBox> boxes;
        for (const NavObstacle* obstacle : obstacles) boxes.push_back(obstacle->WorldBox());
        mesh_.emplace(Owner().Position(), size_, boxes, clearance_);
    }
    return mesh_->FindPath(from, to);
}

bool NavSurface::Reaches(const OrientedBox& box) const {
    // The distance between the edges along each axis, negative where they overlap. Height is not
    // compared, so a position counts at any level.
    const Vec3 gap = glm::abs(box.center - Owner().Position()) - box.HalfBounds();
    return gap.x <= size_.x / 2 && gap.z <= size_.y / 2;
}

void NavSurface::OnEnable() {
    surfaces.push_back(this);
    // While it is disabled a surface is not listed and misses changes to the obstacles, so an old
    // mesh cannot be kept.
    Rebuild();
}

void NavSurface::OnDisable() { std::erase(surfaces, this); }
