#pragma once

#include <array>
#include <optional>

#include "engine/render/shape/Mesh.h"

/// Some `parts` text, read once however many models show it. Its meshes are made when it is first drawn.
/// Shapes live as long as the process.
class Shape {
public:
    explicit Shape(std::vector<Part> parts) : parts_(std::move(parts)) {}

    /// Throws, quoting the line at fault.
    static const Shape& FromText(const std::string& text);
    /// An entry under a library file's `shapes`. Throws when there is none.
    static const Shape& Named(std::string_view name);

    /// Frees every mesh; those that are still wanted are made again.
    static void DropMeshes();

    const std::vector<Part>& Parts() const { return parts_; }
    const Mesh& MeshAt(Detail detail) const;

private:
    std::vector<Part> parts_;
    mutable std::array<std::optional<Mesh>, 3> meshes_;
};
