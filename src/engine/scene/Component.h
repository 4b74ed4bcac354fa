#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"

/// A piece of behaviour on a scene object. A component overrides the hooks it needs, lists what
/// templates may set with QUELLAN_FIELDS, and registers itself in its .cpp with QUELLAN_COMPONENT
/// (ComponentRegistry.h). A hook that throws is logged, and the frame goes on.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object that carries this component. Not yet known in the constructor.
    SceneObject& Owner() const { return *owner_; }
    /// The same object, as a handle to keep.
    Ref<SceneObject> OwnerRef() const { return owner_; }

    template <class T = SceneObject>
    Ref<T> Find(std::string_view path) const {
        return owner_->Find<T>(path);
    }
    template <class T = SceneObject>
    Ref<T> TryFind(std::string_view path) const {
        return owner_->TryFind<T>(path);
    }
    template <class T>
    Ref<T> GetComponent() const {
        return owner_->GetComponent<T>();
    }

    bool IsEnabled() const { return enabled_; }
    /// A disabled component takes no steps; its methods, listeners and routines go on working.
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable: enabled, on an active object.
    bool IsRunning() const { return running_; }
    /// Removes this component, but not its object, at the end of the frame.
    void DestroyComponent();

    /// Runs `routine` until it ends or the object is deactivated. On an inactive object, nothing runs.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

private:
    friend class Scene;
    friend class SceneObject;
    friend class TreeBuilder;

    // The hooks are private so that an override cannot call them: the empty step hooks use being
    // reached to take the component off that step's list.

    /// A template has set every field of the new tree; active or not, and before any OnCreate.
    /// The content check runs this too, so it is the place to throw for a bad combination of fields.
    virtual void OnLoaded() {}
    /// Once, when the object is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step.
    virtual void OnStart() {}
    virtual void OnFixedStep() { idleSteps_ |= kFixedStep; }
    virtual void OnUpdate() { idleSteps_ |= kUpdate; }
    virtual void OnLateUpdate() { idleSteps_ |= kLateUpdate; }
    virtual void OnDisable() {}
    /// Only after OnCreate. Everything that is being destroyed with it still exists.
    virtual void OnDestroy() {}

    /// The player tapped the object in the scene.
    virtual void OnClick() {}
    /// The object has a new parent. Sent to inactive objects too.
    virtual void OnParentChanged(SceneObject::Keep /*keep*/) {}
    /// A child came, went, changed places or was shown or hidden. Sent to inactive objects too.
    virtual void OnChildrenChanged() {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    enum Step : unsigned { kFixedStep = 1, kUpdate = 2, kLateUpdate = 4 };

    void RefreshRunning();
    void RunDestroyHooks();

    SceneObject* owner_ = nullptr;
    unsigned idleSteps_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool hostsRoutines_ = false;
};
