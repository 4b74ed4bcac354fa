#pragma once

#include <memory>

#include "engine/core/Math.h"

/// The yardstick for a drawn frame: 3,000 bare instanced boxes with 4x multisampling, in one call.
/// Timing it beside the game makes the figures of different machines comparable. It needs a `Window`.
class ReferenceScene {
public:
    explicit ReferenceScene(glm::ivec2 pixels);
    ~ReferenceScene();

    /// Returns when the picture is complete.
    void Draw() const;

private:
    struct Resources;
    std::unique_ptr<Resources> resources_;
};
