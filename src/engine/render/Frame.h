#pragma once

#include <vector>

#include "engine/render/Baker.h"

/// One frame's view and the triangles gathered for it.
struct Frame {
    /// Surfaces that a model keeps, and how high they reach.
    struct Standing {
        float top;
        const Surfaces* surfaces;
    };

    bool Sees(const Extent& extent) const { return Touches(extent.Moved(viewProjection)); }
    bool SeesShadowOf(const Extent& extent) const { return Touches(extent.Moved(shadowProjection)); }

    Mat4 viewProjection{1.0f};
    /// The camera's own, where `viewProjection` may take in more than the screen.
    Mat4 screenProjection{1.0f};
    Mat4 shadowProjection{1.0f};
    /// The camera's right, up and forward.
    glm::mat3 cameraAxes{1.0f};
    float pixelsPerUnit = 1.0f;
    /// The clock of the patterns that scroll.
    float seconds = 0.0f;
    Detail detail = Detail::Fine;
    Baker baker;
    /// Changes with the light or the camera's angle, which spoils everything baked before.
    unsigned bakerVersion = 0;

    std::vector<Standing> standing;
    Surfaces surfaces;
    Batch shadows;

private:
    static bool Touches(const Extent& clip) {
        return clip.low.x <= 1 && clip.high.x >= -1 && clip.low.y <= 1 && clip.high.y >= -1;
    }
};
