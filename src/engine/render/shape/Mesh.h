#pragma once

#include <vector>

#include "engine/render/shape/Part.h"
#include "engine/render/shape/Solid.h"

/// An upright box round some points; empty until the first is added.
struct Extent {
    Vec3 low{1e9f};
    Vec3 high{-1e9f};

    bool Empty() const { return low.x > high.x; }
    Vec3 Centre() const { return (low + high) / 2.0f; }
    Vec3 Size() const { return high - low; }
    void Add(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    Extent Moved(const Mat4& matrix) const;
};

/// A model's parts as triangles, in clusters small enough to be culled one by one.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 pattern;
    };
    struct Triangle {
        std::array<uint32_t, 3> corners;
        Vec3 normal;
    };
    /// One placed primitive.
    struct Piece {
        Paint paint;
        float brightness;
        Finish finish;
        std::vector<Vertex> vertices;
        std::vector<Triangle> triangles;
    };
    struct Cluster {
        Extent extent;
        std::vector<Piece> pieces;
    };

    Extent extent;
    std::vector<Cluster> clusters;

    static Mesh Of(const std::vector<Part>& parts, Detail detail);
};
