#pragma once

#include "engine/scene/ComponentRegistry.h"

/// Makes trees of scene objects, from an expanded template or from another tree. A tree is whole,
/// with every field and reference set, before any of its hooks runs.
class TreeBuilder {
public:
    static Ref<SceneObject> Instantiate(const Value& node, std::string name, SceneObject* parent);
    static Ref<SceneObject> Clone(const SceneObject& original, SceneObject* parent);
    /// Builds the tree without waking it, and throws it away.
    static void Check(const Value& node, std::string name, bool allowDangling);

private:
    struct UnreadComponent {
        Component* component;
        const ComponentType* type;
        const Value* fields;
    };

    static SceneObject& Build(const Value& node, std::string name, SceneObject* parent, bool allowDangling);
    static void Populate(SceneObject& object, const Value& node, std::vector<UnreadComponent>& unread);
    static void ReadComponents(const std::vector<UnreadComponent>& unread, SceneObject& root, bool allowDangling);
    static void CopyTree(const SceneObject& original, SceneObject& copy, CloneMap& copies);
    static Ref<SceneObject> Wake(SceneObject& root);
};
