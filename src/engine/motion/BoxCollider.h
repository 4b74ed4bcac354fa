#pragma once

#include "engine/motion/BoxVolume.h"

/// A solid box that rays and sweeps can hit. Nothing bounces off it.
class BoxCollider final : public BoxVolume {
public:
    /// Every collider that is enabled and active, in the order in which they became so.
    static const std::vector<BoxCollider*>& All();
    /// Those of All that are marked `moving`.
    static const std::vector<BoxCollider*>& Moving();

    QUELLAN_DERIVED_FIELDS(BoxVolume, moving_);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Trigger boxes notice only the colliders that say they move.
    bool moving_ = false;
};
