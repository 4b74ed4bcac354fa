#pragma once

#include "engine/scene/Component.h"

class RectTransform;

inline namespace CFramework {

/// Scrolls a text that is wider than its mask to its end, rests and starts over; centres one that fits. The text's
/// anchor and pivot are at its left.
class AutoMove final : public Component {
public:
    Ref<RectTransform> Target;
    Ref<RectTransform> MaskTarget;
    /// Seconds for each unit.
    float Speed = 0.1f;
    QUELLAN_FIELDS(Target, MaskTarget, Speed);

private:
    void OnUpdate() override;
    void Step(float end);

    bool scrolling_ = false;
    /// Starts below zero, to leave a second for reading the beginning.
    float time_ = -1;
    float restLeft_ = 0;
    float x_ = 0;
};

}  // namespace CFramework
