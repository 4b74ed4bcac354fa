#pragma once

#include "engine/motion/OrientedBox.h"
#include "engine/scene/Component.h"

/// A box that moves, turns and scales with its object: the shape of colliders, triggers and obstacles.
class BoxVolume : public Component {
public:
    const OrientedBox& WorldBox() const;
    bool Overlaps(const BoxVolume& other) const;

    QUELLAN_FIELDS(size_, center_);

private:
    Vec3 size_{1};
    /// Unless it is set, the box stands on its object's origin.
    std::optional<Vec3> center_;

    mutable OrientedBox worldBox_;
    mutable Vec3 halfBounds_{0};
    mutable std::optional<std::uint32_t> poseVersion_;
};
