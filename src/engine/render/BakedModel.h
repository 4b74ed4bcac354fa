#pragma once

#include <vector>

#include "engine/render/Frame.h"

class Shape;

/// A model's triangles as last drawn. Each cluster is baked when it first comes into view and kept until
/// the model moves or changes.
class BakedModel {
public:
    void Gather(const Shape& shape, const Mat4& matrix, const Coat& coat, bool castsShadow, Frame& frame);

private:
    template <class Triangles>
    struct Cluster {
        Extent extent;
        bool baked = false;
        Triangles triangles;
    };

    template <class Triangles>
    void Reset(std::vector<Cluster<Triangles>>& clusters, const Mesh& mesh) const;

    const Mesh* mesh_ = nullptr;
    Mat4 matrix_{0.0f};
    Coat coat_;
    unsigned bakerVersion_ = 0;
    std::vector<Cluster<Surfaces>> surfaces_;
    std::vector<Cluster<Batch>> shadows_;
};
