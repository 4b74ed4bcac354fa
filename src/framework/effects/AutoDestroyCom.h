#pragma once

#include "engine/scene/Component.h"

inline namespace CFramework {

/// Ends its object after a stretch of game time: back into its pool when it has one, else for good.
class AutoDestroyCom final : public Component {
public:
    static constexpr float kNever = -1;

    /// Starts the count afresh, adding the component when the object has none.
    static void AutoDestroy(SceneObject& object, float seconds);
    void Reset();

    /// Negative never expires.
    float duration = 0;
    QUELLAN_FIELDS(duration);

private:
    void OnCreate() override { Reset(); }
    void OnUpdate() override;

    double startTime_ = 0;
};

}  // namespace CFramework
