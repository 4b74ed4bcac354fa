#pragma once

#include "engine/motion/BoxVolume.h"
#include "engine/motion/NavMesh.h"

/// A box that agents walk round while it is active. It is expected to stand still.
class NavObstacle final : public BoxVolume {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A level, unturned rectangle of floor round its object, less the obstacles on it. Its mesh is
/// built when a way is first asked for, and again after an obstacle on it has come or gone.
class NavSurface final : public Component {
public:
    /// The active surface that `position` is above, or null.
    static NavSurface* Under(Vec3 position);

    /// Has the mesh built afresh before the next way is found.
    void Rebuild() { mesh_.reset(); }
    /// As NavMesh::FindPath.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
    bool Reaches(const OrientedBox& box) const;

    QUELLAN_FIELDS(size_, clearance_);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Along x and z.
    Vec2 size_{10};
    float clearance_ = 0.5f;
    std::optional<NavMesh> mesh_;
};
