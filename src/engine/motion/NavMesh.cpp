/*
 * Builds a navigation mesh for a flat rectangle with Recast and finds ways across it with Detour.
 * The constructor has TracePolygons lay a grid of floor cells, cut out the obstacles, shrink what
 * is left by the clearance and trace it into polygons, which are then packed for Detour. FindPath
 * moves both ends onto the mesh, finds a corridor of polygons between them and pulls it tight into
 * corners. A build step that fails throws.
 */
#include "engine/motion/NavMesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace {

constexpr float kCellSize = 0.25f;
// Eight cells of 0.25 make a walker 2 units tall.
constexpr int kWalkerCells = 8;
constexpr int kCornersPerPolygon = 6;
constexpr int kLongestPath = 256;
constexpr int kSearchNodes = 2048;
constexpr unsigned short kWalkableFlag = 1;
/// How far off the mesh the end of a way may lie.
constexpr std::array kSnapReach = {6.f, 6.f, 6.f};

using PolyMesh = std::unique_ptr<rcPolyMesh, decltype(&rcFreePolyMesh)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation mesh could not be built");
}

// Takes the box's footprint out of the walkable area over the full height of the field, so how
// high the box stands or reaches makes no difference. The corners go round the outline in order,
// because Recast expects a polygon and not a loose set of points.
void Block(rcContext& context, const OrientedBox& box, rcCompactHeightfield& field) {
    const Vec3 x = box.axes[0] * box.halfSize.x;
    const Vec3 z = box.axes[2] * box.halfSize.z;
    const std::array corners = {box.center - x - z, box.center - x + z, box.center + x + z, box.center + x - z};
    rcMarkConvexPolyArea(&context, glm::value_ptr(corners[0]), corners.size(), field.bmin[1], field.bmax[1],
                         RC_NULL_AREA, field);
}

PolyMesh TracePolygons(Vec3 center, Vec2 size, std::span<const OrientedBox> obstacles, float clearance) {
    constexpr int kSmallestIsland = 16;
    constexpr float kEdgeError = 1.1f;
    const Vec3 low = center - Vec3(size.x / 2, 0, size.y / 2);
    const Vec3 high = center + Vec3(size.x / 2, kWalkerCells * kCellSize, size.y / 2);
    int width = 0;
    int depth = 0;
    rcCalcGridSize(glm::value_ptr(low), glm::value_ptr(high), kCellSize, &width, &depth);

    rcContext context(false);
    const std::unique_ptr<rcHeightfield, decltype(&rcFreeHeightField)> floor(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *floor, width, depth, glm::value_ptr(low), glm::value_ptr(high), kCellSize,
                                kCellSize));
    // The floor is flat, so each cell gets one walkable span directly and no triangles need to be
    // rasterized.
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) Require(rcAddSpan(&context, *floor, x, z, 0, 1, RC_WALKABLE_AREA, 1));
    }

    const std::unique_ptr<rcCompactHeightfield, decltype(&rcFreeCompactHeightfield)> field(rcAllocCompactHeightfield(),
                                                                                           rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kWalkerCells, 1, *floor, *field));
    for (const OrientedBox& obstacle : obstacles) Block(context, obstacle, *field);
    // Runs after the obstacles are marked, so that the clearance is taken off around them as well
    // as along the outer edge. It is rounded up to whole cells: 0.5 gives 2 cells, and 0.6 gives
    // 3.
    Require(rcErodeWalkableArea(&context, static_cast<int>(std::ceil(clearance / kCellSize)), *field));
    // Drops isolated patches of fewer than 16 cells, which is 1 square unit.
    Require(rcBuildLayerRegions(&context, *field, 0, kSmallestIsland));

    const std::unique_ptr<rcContourSet, decltype(&rcFreeContourSet)> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *field, kEdgeError, 0, *contours));
    PolyMesh polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, *polygons));
    // Recast leaves the flags at 0, and Detour's default filter passes only polygons with some
    // flag set. Without this line no way would ever be found.
    std::fill_n(polygons->flags, polygons->npolys, kWalkableFlag);
    return polygons;
}

}  // namespace

NavMesh::NavMesh(Vec3 center, Vec2 size, std::span<const OrientedBox> obstacles, float clearance)
    : mesh_(dtAllocNavMesh(), dtFreeNavMesh), query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    const PolyMesh polygons = TracePolygons(center, size, obstacles, clearance);

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    // The vertices are counted in grid cells, so both cell sizes must match those the heightfield
    // was made with.
    params.cs = params.ch = params.walkableClimb = kCellSize;
    params.walkableHeight = kWalkerCells * kCellSize;
    params.walkableRadius = clearance;

    unsigned char* data = nullptr;
    int dataSize = 0;
    Require(dtCreateNavMeshData(&params, &data, &dataSize));
    // DT_TILE_FREE_DATA hands `data` over to the mesh, which frees it; it must not be freed here
    // too. The polygons were copied into it and may go at the end of the constructor.
    Require(dtStatusSucceed(mesh_->init(data, dataSize, DT_TILE_FREE_DATA)));
    Require(dtStatusSucceed(query_->init(mesh_.get(), kSearchNodes)));
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const dtQueryFilter filter;
    // Moves a point to the nearest place on the mesh and returns the polygon there, or 0 when none
    // lies within reach. The search starts from a copy, since `point` is overwritten with the
    // result.
    const auto snap = [&](Vec3& point) {
        dtPolyRef polygon = 0;
        const Vec3 wanted = point;
        query_->findNearestPoly(glm::value_ptr(wanted), kSnapReach.data(), &filter, &polygon, glm::value_ptr(point));
        return polygon;
    };
    const dtPolyRef first = snap(from);
    const dtPolyRef last = snap(to);
    if (first == 0 || last == 0) return {};

    std::array<dtPolyRef, kLongestPath> corridor;
    int polygonCount = 0;
    // When `last` cannot be reached, Detour returns the corridor to the polygon nearest to it, and
    // the straight path below then ends at the edge of that one. This is how a way can end short
    // of its goal.
    query_->findPath(first, last, glm::value_ptr(from), glm::value_ptr(to), &filter, corridor.data(), &polygonCount,
                     kLongestPath);

    std::array<Vec3, kLongestPath> corners;
    int cornerCount = 0;
    query_->findStraightPath(glm::value_ptr(from), glm::value_ptr(to), corridor.data(), polygonCount,
                             glm::value_ptr(corners[0]), nullptr, nullptr, &cornerCount, kLongestPath);
    // The first corner is the start and is dropped, so 3 corners give 2. A lone corner is kept, so
    // that the result is not mistaken for a failure.
    return {corners.begin() + (cornerCount > 1 ? 1 : 0), corners.begin() + cornerCount};
}
