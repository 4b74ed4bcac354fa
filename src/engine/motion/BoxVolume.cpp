/*
 * Keeps the box in world space and its half bounds, and works them out again only when the
 * object's pose version has changed.
 */
#include "engine/motion/BoxVolume.h"

const OrientedBox& BoxVolume::WorldBox() const {
    const SceneObject& object = Owner();
    if (poseVersion_ != object.PoseVersion()) {
        poseVersion_ = object.PoseVersion();
        worldBox_ = {object.TransformPoint(center_.value_or(kUp * size_.y / 2.0f)),
                     glm::abs(size_ * object.WorldScale()) / 2.0f, glm::mat3_cast(object.Rotation())};
        halfBounds_ = worldBox_.HalfBounds();
    }
    return worldBox_;
}

bool BoxVolume::Overlaps(const BoxVolume& other) const {
    // Calling WorldBox on both also refreshes their halfBounds_, which the quick x and z test
    // below reads ahead of the full one.
    const Vec3 apart = WorldBox().center - other.WorldBox().center;
    return std::abs(apart.x) <= halfBounds_.x + other.halfBounds_.x &&
           std::abs(apart.z) <= halfBounds_.z + other.halfBounds_.z && worldBox_.Overlaps(other.worldBox_);
}
