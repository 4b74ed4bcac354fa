#pragma once

#include "engine/scene/Component.h"

inline namespace CFramework {

/// Slides the pattern of the Model beside it, as on a conveyor belt.
class TextureOffsetAnim final : public Component {
public:
    bool isMoving = false;
    /// In periods a second.
    float xSpeed = 0;
    float ySpeed = 0;
    QUELLAN_FIELDS(isMoving, xSpeed, ySpeed);

    void SetIsMoving(bool move) { isMoving = move; }

private:
    void OnUpdate() override;
};

}  // namespace CFramework
