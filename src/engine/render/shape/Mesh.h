#pragma once

#include <memory>
#include <vector>

#include "engine/render/shape/Part.h"
#include "engine/render/shape/Solid.h"

/// A model's parts as placed solids, in clusters small enough to be culled one by one.
struct Mesh {
    /// One copy of a primitive. The trees of a forest share their solids.
    struct Piece {
        std::shared_ptr<const Solid> solid;
        Mat4 matrix;
        Paint paint;
        float brightness;
        Finish finish;
    };
    struct Cluster {
        Extent extent;
        std::vector<Piece> pieces;
    };

    Extent extent;
    std::vector<Cluster> clusters;

    static Mesh Of(const std::vector<Part>& parts, Detail detail);
};
