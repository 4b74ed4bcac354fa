#pragma once

#include <functional>

#include "engine/core/Callback.h"

/// The stages of a frame, in order. FixedStep and Physics run once for each fixed step that is due.
enum class Phase { Input, FixedStep, Physics, Update, Routines, Motion, LateUpdate, Destruction, Layout, FrameEnd };

/// Advances the game by one frame at a time, drawn or not, and carries the application's notices.
class Loop {
public:
    using System = void (*)();

    /// Runs one frame that took `realSeconds`.
    static void Step(float realSeconds);

    /// Makes `system` part of every frame. An engine module calls this to initialise a constant:
    ///     const bool kStepped = Loop::AddSystem(Phase::Motion, StepTweens);
    static bool AddSystem(Phase phase, System system);

    /// Has `work` run on the main thread at the start of the next frame. Callable from any thread.
    static void Post(std::function<void()> work);

    /// The game is put away (true) or brought back (false): raises OnFocus and OnPause.
    static void SetPaused(bool paused);
    static bool IsPaused();
    /// Asks whoever drives the loop to call Quit after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Raises OnQuit, once.
    static void Quit();

    static Signal<bool>& OnPause();
    static Signal<bool>& OnFocus();
    static Signal<>& OnQuit();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};
