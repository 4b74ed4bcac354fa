#pragma once

#include "engine/scene/Component.h"

inline namespace CFramework {

/// Turns its object, about the vertical axis, the way it is going. It waits until it has seen one position.
class FaceToForwardCom final : public Component {
    void OnUpdate() override;

    std::optional<Vec3> lasPos_;
};

/// The same, but it takes its object to have come from the origin.
class LookatFrontCom final : public Component {
    void OnUpdate() override;

    Vec3 lastPos_{0};
};

}  // namespace CFramework
