#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "engine/scene/SceneObject.h"

/// A stored tree of scene objects: a panel, a model, an effect or a whole scene. Templates are
/// written in YAML (docs/content.md), have one global name each, and live as long as the process.
class Template {
public:
    /// The top-level keys that make a file a library of named entries instead of one template.
    static constexpr const char* kSections[] = {"templates", "palette", "shapes", "materials", "animations"};

    Template(std::string name, Value source, bool isFragment);

    /// The template of that name, or null.
    static const Template* TryGet(std::string_view name);
    /// Throws when there is none.
    static const Template& Get(std::string_view name);
    static std::vector<const Template*> All();
    /// Adds the templates of one YAML file to those that ship with the game.
    static void AddFile(const std::string& yaml, const std::string& fileName);

    /// A named entry under a library file's top-level `section`, or null. Engine modules keep what
    /// several templates share there, such as shapes and clips.
    static const Value* Definition(std::string_view section, std::string_view name);

    /// Lets a node write `key: x` for `Component: {field: x}`. The first of `components` that the
    /// node has gets the field; when it has none, the first is added. Call it to initialise a constant.
    static bool AddShorthand(std::string key, std::vector<std::string> components, std::string field);

    const std::string& Name() const { return name_; }
    /// Builds the tree under `parent`, with the root named after the template.
    Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent = nullptr) const;
    /// As above, with another name for the root from the start.
    Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent, std::string rootName) const;
    /// Does ahead of time the part of the first Instantiate that later ones are spared.
    void Prepare() const;
    /// Throws the ContentError that Instantiate would, without running any creation hook.
    void Check() const;

    /// The template as it was written.
    const Value& Source() const { return source_; }

private:
    std::string name_;
    Value source_;
    /// From a library file: it may refer to objects that only its users supply.
    bool isFragment_;
    mutable std::optional<Value> expanded_;
};

/// Replaces "$name" and "${name}" throughout `value` with the entries of the map `arguments`.
/// A key whose whole value is an argument that is null is left out.
Value Substituted(const Value& value, const Value& arguments);
