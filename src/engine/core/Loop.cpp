/*
 * Drives one frame at a time: Step starts the clock's frame, runs posted work, then calls the
 * systems registered for each phase, repeating FixedStep and Physics while a fixed step is due.
 * Systems, posted work, signals and flags share one State, in which the lock guards just the
 * posted work; the rest belongs to the main thread.
 */
#include "engine/core/Loop.h"

#include <array>
#include <mutex>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace {

struct State {
    std::array<std::vector<Loop::System>, static_cast<size_t>(Phase::FrameEnd) + 1> systems;
    std::mutex postedLock;
    std::vector<std::function<void()>> posted;
    Signal<bool> onPause;
    Signal<bool> onFocus;
    Signal<> onQuit;
    int targetFrameRate = 60;
    bool paused = false;
    bool quitRequested = false;
    bool quit = false;
};

// Never destroyed: a worker thread may still post while the process ends.
State& TheState() {
    static State& state = *new State;
    return state;
}

void Run(Phase phase) {
    // Systems run in the order they were added. None may add to its own phase from here, since a
    // growing vector would invalidate this loop.
    for (const Loop::System system : TheState().systems[static_cast<size_t>(phase)]) Guarded(system);
}

void RunPostedWork() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(TheState().postedLock);
        // Swapping the list out and running it unlocked lets work call Post itself; what it posts
        // waits for the next frame.
        due.swap(TheState().posted);
    }
    for (const auto& work : due) Guarded(work);
}

}  // namespace

void Loop::Step(float realSeconds) {
    Clock::BeginFrame(realSeconds);
    RunPostedWork();
    Run(Phase::Input);
    while (Clock::BeginFixedStep()) {
        Run(Phase::FixedStep);
        Run(Phase::Physics);
    }
    for (const Phase phase : {Phase::Update, Phase::Routines, Phase::Motion, Phase::LateUpdate, Phase::Destruction,
                              Phase::Layout, Phase::FrameEnd}) {
        Run(phase);
    }
}

bool Loop::AddSystem(Phase phase, System system) {
    TheState().systems[static_cast<size_t>(phase)].push_back(system);
    return true;
}

void Loop::Post(std::function<void()> work) {
    const std::scoped_lock lock(TheState().postedLock);
    TheState().posted.push_back(std::move(work));
}

void Loop::SetPaused(bool paused) {
    // The new state is stored before the signals go out, so listeners already see it through
    // IsPaused. Setting the same state again raises nothing.
    if (std::exchange(TheState().paused, paused) == paused) return;
    Guarded([&] { OnFocus()(!paused); });
    Guarded([&] { OnPause()(paused); });
}

void Loop::Quit() {
    // Marked before the signal, so a listener that calls Quit again returns here.
    if (std::exchange(TheState().quit, true)) return;
    Guarded(OnQuit());
}

bool Loop::IsPaused() { return TheState().paused; }
void Loop::RequestQuit() { TheState().quitRequested = true; }
bool Loop::IsQuitRequested() { return TheState().quitRequested; }
Signal<bool>& Loop::OnPause() { return TheState().onPause; }
Signal<bool>& Loop::OnFocus() { return TheState().onFocus; }
Signal<>& Loop::OnQuit() { return TheState().onQuit; }
int Loop::TargetFrameRate() { return TheState().targetFrameRate; }
void Loop::SetTargetFrameRate(int framesPerSecond) { TheState().targetFrameRate = std::max(framesPerSecond, 1); }
