/*
 * Holds the world's object trees and drives their components from the main loop. JoinLoop
 * registers the step, destruction and load systems, which work on the lists in one shared State.
 * Starting, destroying and loading only queue a request; RunStarts, RunDestruction and
 * AdvanceLoads carry it out later, outside the walk over a step list. A component enters the three
 * step lists when it starts, and leaves a list once its hook proves idle or it is destroyed.
 */
#include "engine/scene/Scene.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/scene/Template.h"

struct Scene::State {
    struct PendingLoad {
        const Template* scene;
        Mode mode;
        std::shared_ptr<SceneLoad> status;
    };

    std::vector<std::unique_ptr<SceneObject>> roots;
    std::string name;
    std::deque<PendingLoad> loads;

    std::vector<Ref<Component>> unstarted;
    // Started components, in the order they started. RunDestruction removes them before it frees them.
    std::vector<Component*> fixedStepping, updating, lateUpdating;

    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

// Never destroyed: the world is not taken apart when the process ends.
Scene::State& Scene::TheState() {
    static State& state = *new State;
    return state;
}

template <class Notice>
void Scene::Broadcast(Notice notice) {
    // FindAll builds a separate list of handles first, so a hook may change the tree during the
    // walk.
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component->created_) Guarded([&] { notice(*component); });
    }
}

const bool Scene::kJoinedLoop = JoinLoop();

bool Scene::JoinLoop() {
    Loop::AddSystem(Phase::FixedStep,
                    [] { RunStep(TheState().fixedStepping, Component::kFixedStep, &Component::OnFixedStep); });
    Loop::AddSystem(Phase::Update, [] { RunStep(TheState().updating, Component::kUpdate, &Component::OnUpdate); });
    Loop::AddSystem(Phase::LateUpdate,
                    [] { RunStep(TheState().lateUpdating, Component::kLateUpdate, &Component::OnLateUpdate); });
    Loop::AddSystem(Phase::Destruction, RunDestruction);
    Loop::AddSystem(Phase::Destruction, AdvanceLoads);

    Loop::OnPause().Add([](bool paused) { Broadcast([&](Component& c) { c.OnAppPause(paused); }); });
    Loop::OnFocus().Add([](bool focused) { Broadcast([&](Component& c) { c.OnAppFocus(focused); }); });
    Loop::OnQuit().Add([] { Broadcast([](Component& c) { c.OnAppQuit(); }); });
    return true;
}

std::shared_ptr<const SceneLoad> Scene::Load(const std::string& name, Mode mode) {
    auto status = std::make_shared<SceneLoad>();
    TheState().loads.push_back({&Template::Get(name), mode, status});
    return status;
}

const std::string& Scene::Name() { return TheState().name; }

Ref<SceneObject> Scene::FindByName(std::string_view name) {
    Ref<SceneObject> found;
    for (const auto& root : Roots()) {
        root->Walk([&](SceneObject& object) {
            if (!found && object.IsActive() && object.Name() == name) found = &object;
            // Everything under an inactive object is inactive too, so there is nothing to look for
            // below it.
            return !found && object.IsActive();
        });
    }
    return found;
}

std::vector<Ref<SceneObject>> Scene::FindAllByTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    for (const auto& root : Roots()) {
        root->Walk([&](SceneObject& object) {
            if (object.IsActive() && object.Tag() == tag) found.emplace_back(&object);
            return object.IsActive();
        });
    }
    return found;
}

std::vector<std::unique_ptr<SceneObject>>& Scene::RootList() { return TheState().roots; }
void Scene::StartLater(Component* component) { TheState().unstarted.emplace_back(component); }
void Scene::DestroyLater(Component* component) { TheState().doomedComponents.emplace_back(component); }
void Scene::DestroyLater(SceneObject* object) { TheState().doomedObjects.emplace_back(object); }

void Scene::RunStarts() {
    State& state = TheState();
    while (!state.unstarted.empty()) {
        // The exchange takes the whole batch out, so an OnStart that activates further components
        // queues them in a fresh list; the outer loop starts those as well, before the step
        // begins.
        for (const Ref<Component>& handle : std::exchange(state.unstarted, {})) {
            Component* component = handle.Get();
            // A component disabled since it was queued is skipped without being marked as started,
            // so enabling it later queues it again. One that was queued twice is started once.
            if (!component || !component->running_ || component->started_) continue;
            component->started_ = true;
            // Joins all three lists whatever it overrides; the empty base hooks set a bit in
            // idleSteps_, which takes it off again in RunStep.
            for (auto* list : {&state.fixedStepping, &state.updating, &state.lateUpdating}) list->push_back(component);
            Guarded([&] { component->OnStart(); });
        }
    }
}

void Scene::RunStep(std::vector<Component*>& list, unsigned step, void (Component::*hook)()) {
    RunStarts();
    unsigned idle = 0;
    for (Component* component : list) {
        if (!component->running_) continue;
        Guarded([&] { (component->*hook)(); });
        idle |= component->idleSteps_;
    }
    // Erasing waits until the walk is over. idleSteps_ may hold bits of several steps, so only
    // this step's bit counts: a component with 2 | 4 = 6 leaves the update list (6 & 2), but stays
    // in the fixed-step list, as 6 & 1 is 0.
    if (idle & step) std::erase_if(list, [&](const Component* component) { return component->idleSteps_ & step; });
}

void Scene::RunDestroyHooks(const SceneObject& object) {
    // A hook may add to the tree that is going, so look again until nothing is left.
    for (bool ranAny = true; ranAny;) {
        ranAny = false;
        for (const auto& component : object.GetComponentsInChildren<Component>(true)) {
            // Components that were destroyed earlier do not count, so the loop ends with the first
            // pass that finds no new one.
            ranAny |= !component->destroyed_;
            component->RunDestroyHooks();
        }
    }
}

void Scene::RunDestruction() {
    State& state = TheState();
    std::vector<std::unique_ptr<Object>> remains;
    while (!state.doomedObjects.empty() || !state.doomedComponents.empty()) {
        const auto components = std::exchange(state.doomedComponents, {});
        const auto objects = std::exchange(state.doomedObjects, {});
        for (const auto& component : components) {
            if (component) component->RunDestroyHooks();
        }
        for (const auto& object : objects) {
            if (object) RunDestroyHooks(*object);
        }

        for (const auto& handle : components) {
            if (!handle) continue;
            auto& siblings = handle->owner_->components_;
            const auto place = std::ranges::find(siblings, handle.Get(), &std::unique_ptr<Component>::get);
            handle->Retire();
            // Only moved here: the step lists still hold raw pointers, so nothing is freed until
            // `remains` goes out of scope, after those lists have dropped the component.
            remains.push_back(std::move(*place));
            siblings.erase(place);
        }
        for (const auto& handle : objects) {
            if (!handle) continue;
            // Runs again for components that other hooks added to this tree after its first turn;
            // those already done return at once.
            RunDestroyHooks(*handle);
            SceneObject* parent = handle->parent_;
            remains.push_back(handle->Detach());
            handle->Walk([](SceneObject& object) {
                for (const auto& component : object.components_) component->Retire();
                object.Retire();
                return true;
            });
            if (parent) parent->NotifyChildrenChanged();
        }
    }
    if (remains.empty()) return;
    for (auto* list : {&state.fixedStepping, &state.updating, &state.lateUpdating}) {
        std::erase_if(*list, [](const Component* component) { return component->destroyed_; });
    }
}

void Scene::AdvanceLoads() {
    State& state = TheState();
    if (state.loads.empty()) return;

    // The first frame only expands the template; the swap has a frame of its own, so that no frame
    // runs between the old scene and the new.
    if (const auto& load = state.loads.front(); load.status->progress == 0) {
        // A progress of 0 marks a load that is not yet prepared; 0.5 makes the next call go on to
        // the swap.
        load.status->progress = 0.5f;
        load.scene->Prepare();
        return;
    }

    const State::PendingLoad load = std::move(state.loads.front());
    state.loads.pop_front();
    if (load.mode == Mode::Replace) {
        for (const auto& root : state.roots) {
            if (!root->keptAcrossScenes_) root->Destroy();
        }
        // Called directly instead of waiting for the loop, so that the old objects' hooks finish
        // before the new tree is built.
        RunDestruction();
        state.name = load.scene->Name();
    }
    load.scene->Instantiate();
    RunStarts();
    *load.status = {.progress = 1, .isDone = true};
}
