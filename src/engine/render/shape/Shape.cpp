/*
 * Keeps one Shape per distinct text, so equal texts share their parts and meshes. FromText parses
 * a text on first request, and Named finds a definition's text and takes the same path. MeshAt
 * then builds a mesh for each detail on demand.
 */
#include "engine/render/shape/Shape.h"

#include <fmt/core.h>

#include <unordered_map>

#include "engine/render/shape/ShapeField.h"
#include "engine/scene/Template.h"

namespace {

/// By their text. An entry is empty while it is being read.
std::unordered_map<std::string, std::optional<Shape>> shapes;

const Shape& Read(const Value& value) {
    try {
        return Shape::FromText(value.Text());
    } catch (const ContentError&) {
        throw;
    } catch (const std::runtime_error& problem) {
        value.Fail(problem.what());
    }
}

}  // namespace

const Shape& Shape::FromText(const std::string& text) {
    const auto [entry, isNew] = shapes.try_emplace(text);
    std::optional<Shape>& shape = entry->second;
    if (shape) return *shape;
    // An old entry that is still empty belongs to a read in progress, so the text has led back to
    // itself.
    if (!isNew) throw std::runtime_error("a shape contains itself");
    try {
        return shape.emplace(ParseParts(text));
    } catch (...) {
        // An empty entry left behind would make the next try report a cycle instead of the real
        // fault.
        shapes.erase(text);
        throw;
    }
}

const Shape& Shape::Named(std::string_view name) {
    const Value* text = Template::Definition("shapes", name);
    if (!text) throw std::runtime_error(fmt::format("unknown primitive or shape \"{}\"", name));
    return Read(*text);
}

// References obtained from MeshAt end here.
void Shape::DropMeshes() {
    for (auto& [text, shape] : shapes) shape->meshes_ = {};
}

const Mesh& Shape::MeshAt(Detail detail) const {
    std::optional<Mesh>& mesh = meshes_[static_cast<size_t>(detail)];
    if (!mesh) mesh = Mesh::Of(parts_, detail);
    return *mesh;
}

void ReadField(const Value& value, const Shape*& field, const ReadContext&) { field = &Read(value); }
