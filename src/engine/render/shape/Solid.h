#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/shape/Extent.h"

struct Part;

/// How finely a shape is cut into triangles.
enum class Detail { Fine, Coarse, Shadow };

/// The surface of one primitive in its own frame. Triangles have no winding: normals tell the outside.
struct Solid {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec3 grain;  ///< What patterns are measured on: the position, or the distance along a road.
    };

    struct Triangle {
        std::array<uint32_t, 3> corners;
        Vec3 normal;
    };

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    Extent extent;

    /// `scale` is how much the part will be enlarged, which decides how round it has to be.
    static Solid Of(const Part& part, Detail detail, float scale);
};
