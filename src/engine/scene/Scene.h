#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// How far a scene load has come.
struct SceneLoad {
    float progress = 0;
    /// Set once the old scene's destroy hooks and the new one's start hooks have run.
    bool isDone = false;
};

/// The world: it owns every scene object, steps their components and replaces one scene with the next.
class Scene {
public:
    enum class Mode { Replace, Add };

    /// Instantiates the template of that name over the next frames. `Replace` first destroys every
    /// top-level object that is not kept across scenes. Throws when there is no such template.
    static std::shared_ptr<const SceneLoad> Load(const std::string& name, Mode mode = Mode::Replace);
    /// The name of the scene that last replaced the others.
    static const std::string& Name();

    /// The live list of top-level objects, for walks that change nothing.
    static const std::vector<std::unique_ptr<SceneObject>>& Roots() { return RootList(); }

    /// The first active object of that name, or an empty handle.
    static Ref<SceneObject> FindByName(std::string_view name);
    /// Every active object with that tag.
    static std::vector<Ref<SceneObject>> FindAllByTag(std::string_view tag);
    /// Every `T` on an active object.
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> found;
        for (const auto& root : Roots()) {
            if (!root->IsActive()) continue;
            for (auto& component : root->GetComponentsInChildren<T>()) found.push_back(std::move(component));
        }
        return found;
    }
    template <class T>
    static Ref<T> FindFirst() {
        const auto found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

private:
    friend class Component;
    friend class SceneObject;

    struct State;
    static State& TheState();
    static bool JoinLoop();
    static const bool kJoinedLoop;

    static std::vector<std::unique_ptr<SceneObject>>& RootList();
    static void StartLater(Component* component);
    static void DestroyLater(Component* component);
    static void DestroyLater(SceneObject* object);

    static void RunStarts();
    static void RunStep(std::vector<Component*>& list, unsigned step, void (Component::*hook)());
    static void RunDestruction();
    static void RunDestroyHooks(const SceneObject& object);
    static void AdvanceLoads();
    template <class Notice>
    static void Broadcast(Notice notice);
};
