/*
 * Caches a model's baked triangles by cluster and adds the visible ones to the frame. Gather
 * empties the cache when the mesh, matrix, coat or baker version changes, then bakes the clusters
 * that are in view and still empty.
 */
#include "engine/render/BakedModel.h"

#include "engine/render/shape/Shape.h"

template <class Triangles>
void BakedModel::Reset(std::vector<Cluster<Triangles>>& clusters, const Mesh& mesh) const {
    clusters.resize(mesh.clusters.size());
    for (size_t i = 0; i < clusters.size(); ++i) {
        // Extents go to world space at once, so clusters can be culled before they are baked.
        clusters[i].extent = mesh.clusters[i].extent.Moved(matrix_);
        clusters[i].baked = false;
        clusters[i].triangles.Clear();
    }
}

void BakedModel::Gather(const Shape& shape, const Mat4& matrix, const Coat& coat, bool castsShadow, Frame& frame) {
    const Mesh& mesh = shape.MeshAt(frame.detail);
    const Mesh& shadow = shape.MeshAt(Detail::Shadow);
    if (mesh_ != &mesh || matrix_ != matrix || bakerVersion_ != frame.bakerVersion || coat_ != coat) {
        mesh_ = &mesh;
        matrix_ = matrix;
        coat_ = coat;
        bakerVersion_ = frame.bakerVersion;
        Reset(surfaces_, mesh);
        Reset(shadows_, shadow);
    }

    for (size_t i = 0; i < surfaces_.size(); ++i) {
        auto& cluster = surfaces_[i];
        if (!frame.Sees(cluster.extent)) continue;
        if (!std::exchange(cluster.baked, true))
            frame.baker.BakeSurfaces(mesh.clusters[i], matrix, coat, cluster.triangles);
        // The frame keeps a pointer into `surfaces_`, so this model must outlive the frame's
        // drawing and not be reset before it.
        frame.standing.push_back({cluster.extent.high.y, &cluster.triangles});
    }
    // `castsShadow` is no reason for a reset: switching it off only skips the loop, and shadows
    // already baked remain for later.
    for (size_t i = 0; castsShadow && i < shadows_.size(); ++i) {
        auto& cluster = shadows_[i];
        if (!frame.SeesShadowOf(cluster.extent)) continue;
        if (!std::exchange(cluster.baked, true)) frame.baker.BakeShadow(shadow.clusters[i], matrix, cluster.triangles);
        frame.shadows.Append(cluster.triangles);
    }
}
