#pragma once

#include "engine/scene/Component.h"

inline namespace CFramework {

/// Tumbles the direct children of its object.
class RandomAngle final : public Component {
public:
    void Rotate();
};

}  // namespace CFramework
