#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

/// Triangles in world space, lit and ready to be drawn in one call.
struct Batch {
    struct Vertex {
        Vec3 position;
        /// Alpha is the sun's share of the light on a solid surface, and the opacity of a clear one.
        glm::u8vec4 colour;
        /// u, v, strength (negative for hairlines) and scrolling speed; for text, the place in the atlas.
        Vec4 pattern;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }

    void Append(const Batch& other) {
        const auto first = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
        const size_t start = indices.size();
        indices.insert(indices.end(), other.indices.begin(), other.indices.end());
        for (size_t i = start; i < indices.size(); ++i) indices[i] += first;
    }
};

/// A batch for each of the shaders that surfaces are drawn with.
struct Surfaces {
    Batch plain;
    Batch patterned;
    Batch clear;

    void Clear() {
        for (Batch* batch : {&plain, &patterned, &clear}) batch->Clear();
    }

    void Append(const Surfaces& other) {
        plain.Append(other.plain);
        patterned.Append(other.patterned);
        clear.Append(other.clear);
    }
};
