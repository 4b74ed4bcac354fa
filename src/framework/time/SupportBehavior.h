#pragma once

#include <thread>
#include <vector>

#include "engine/scene/Component.h"

inline namespace CFramework {

/// The shared clock of everything that is not a component: lists of actions for each frame, delayed tasks, and a host
/// for routines. It survives scene changes. Once the app quits it is gone, and the static operations do nothing.
///
/// A list runs from the action added last to the first. One that throws ends that pass.
class SupportBehavior final : public Component {
public:
    /// Made on first use; empty once the app has begun to quit.
    static Ref<SupportBehavior> Inst();

    // Adding an action that is already on the list changes nothing.
    static void AddUpdateAction(const Action& cb);
    static void AddFixedUpdateAction(const Action& cb);
    static void AddLateUpdateAction(const Action& cb);
    static void RemoveUpdateAction(const Action& cb);
    static void RemoveFixedUpdateAction(const Action& cb);
    static void RemoveLateUpdateAction(const Action& cb);
    /// Adds the action, or moves it so that it runs first.
    static void RestartUpdateAction(const Action& cb);

    /// Calls back once, after game time counted in fixed steps or else after real time. When a task fires, every
    /// other pending task with an equal callback is dropped.
    static void AddCallbackAfter(float seconds, const Action& cb, bool unscaleTime = false);
    static void StaticRemoveCb(const Action& cb);

    /// Hosts a routine that has no component of its own.
    static RoutineHandle Run(Routine routine);

    /// Callable from any thread.
    void AddCbAfter(float seconds, const Action& cb, bool unscaleTime = false);
    void RemoveCb(const Action& cb);

private:
    struct SupportTask {
        Action cb;
        float duration = 0;
        bool unTimeScale = false;
    };

    void OnFixedStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnAppQuit() override { appDestroyed_ = true; }

    void AdvanceTasks(bool unTimeScale, float elapsed);

    static inline Ref<SupportBehavior> inst_;
    static inline bool appDestroyed_ = false;

    const std::thread::id mainThread_ = std::this_thread::get_id();
    std::vector<Action> onUpdate_;
    std::vector<Action> onFixedUpdate_;
    std::vector<Action> onLateUpdate_;
    std::vector<SupportTask> cbs_;
};

}  // namespace CFramework
