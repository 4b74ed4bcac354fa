/*
 * Runs coroutines across frames. Start wraps a routine in a RoutineRun, lists it and resumes it to
 * its first wait; Wait records in the run when it is due, and the two systems registered here
 * resume it from then on. An awaited Routine becomes the run's innermost frame and hands control
 * back to its caller when it finishes. Stopping only marks a run, and its frames are destroyed
 * after the Routines phase has stepped.
 */
#include "engine/core/Routine.h"

#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

/// One started routine, with the chain of routines that it is awaiting.
struct RoutineRun {
    RoutineRun(Routine routine, const Object* hostObject)
        : outermost(std::move(routine)), innermost(outermost.frame_), host(hostObject) {
        if (host) hostLife = host->GetLife();
        // Just the outermost frame learns its run here; awaited ones copy it from their caller.
        innermost.promise().run = this;
    }

    bool IsOver() const {
        if (stopped || hostLife.HasEnded()) return true;
        // If the object behind any routine in the chain is gone, the whole run ends, not just that
        // routine.
        for (Routine::Frame frame = innermost; frame; frame = frame.promise().caller) {
            if (frame.promise().selfLife.HasEnded()) return true;
        }
        return false;
    }

    bool IsDueThisFrame() const {
        // A wait begun this frame is not due yet, so NextFrame, a wait of 0 seconds, cannot resume
        // twice in one frame.
        if (kind == Wait::Kind::FixedStep || waitFrame == Clock::FrameCount()) return false;
        return (kind == Wait::Kind::GameTime ? Clock::Time() : Clock::RealTime()) >= dueTime;
    }

    void Resume() {
        // The routine may release the last outside reference to its host or to an object whose
        // method it is running. The pins delay that destruction until this call returns. Call this
        // only after IsOver is false, as the raw pointers may dangle otherwise.
        std::vector<std::shared_ptr<const Object>> pins{host ? host->Pin() : nullptr};
        for (Routine::Frame frame = innermost; frame; frame = frame.promise().caller) {
            if (const Object* self = frame.promise().self) pins.push_back(self->Pin());
        }
        innermost.resume();
        if (!outermost.frame_.done()) return;
        stopped = true;
        // Rethrows the exception that the promise stored, so that Guarded can log it.
        Guarded([&] { outermost.await_resume(); });
    }

    // Must stay declared before `innermost`, whose initialiser reads its frame.
    Routine outermost;
    Routine::Frame innermost;
    const Object* host;
    Life hostLife;
    Wait::Kind kind = Wait::Kind::RealTime;
    double dueTime = 0;
    std::int64_t waitFrame = 0;
    bool stopped = false;
};

namespace {

// Never destroyed: a suspended routine's locals must not be unwound after the game's statics.
std::vector<std::shared_ptr<RoutineRun>>& Runs() {
    static auto& runs = *new std::vector<std::shared_ptr<RoutineRun>>;
    return runs;
}

template <class IsDue>
void ResumeWhere(IsDue isDue) {
    auto& runs = Runs();
    // A resumed routine can start others and so grow the list. Indexing survives that, and the
    // fixed count leaves the newcomers, already run to their first wait, for a later pass.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        if (isDue(run) && !run.IsOver()) run.Resume();
    }
}

void DropFinishedRuns() {
    // Unwinding a routine can start another, so the list is whole again before any is released.
    std::vector<std::shared_ptr<RoutineRun>> finished;
    std::erase_if(Runs(), [&](const auto& run) {
        if (!run->IsOver()) return false;
        finished.push_back(run);
        return true;
    });
}

const bool kFixedStepped = Loop::AddSystem(
    Phase::Physics, [] { ResumeWhere([](const RoutineRun& run) { return run.kind == Wait::Kind::FixedStep; }); });

const bool kStepped = Loop::AddSystem(Phase::Routines, [] {
    ResumeWhere([](const RoutineRun& run) { return run.IsDueThisFrame(); });
    DropFinishedRuns();
});

}  // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) noexcept {
    const promise_type& promise = frame.promise();
    if (!promise.caller) return std::noop_coroutine();
    // Steps the run back to the caller, which resumes at once. Without a caller, the no-op handle
    // above returns control to Resume.
    promise.run->innermost = promise.caller;
    return promise.caller;
}

RoutineHandle Routine::Start(Routine routine, const Object* host) {
    const auto run = std::make_shared<RoutineRun>(std::move(routine), host);
    Runs().push_back(run);
    // Listed before it runs, so StopAll reaches it even from its own first stretch. If the host's
    // life is already over, nothing runs.
    if (!run->IsOver()) run->Resume();
    return RoutineHandle(run);
}

void Routine::StopAll(const Object* host) {
    for (const auto& run : Runs()) {
        // Compares lives, so a run whose host is gone cannot match a new object at the same
        // address. Hostless runs have an empty life and match no live host.
        if (run->hostLife == host->GetLife()) run->stopped = true;
    }
}

Routine::Frame Routine::await_suspend(Frame caller) {
    promise_type& promise = frame_.promise();
    promise.caller = caller;
    promise.run = caller.promise().run;
    promise.run->innermost = frame_;
    // Returning the frame starts the awaited routine immediately, within the same Resume.
    return frame_;
}

void Routine::await_resume() const {
    // Throws inside the awaiting routine, which may catch it; otherwise it passes up the chain.
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && !run->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto run = run_.lock()) run->stopped = true;
}

void Wait::await_suspend(Routine::Frame frame) const {
    RoutineRun& run = *frame.promise().run;
    run.kind = kind_;
    // Only the innermost routine can be waiting, so one set of fields serves the run. Seconds(2)
    // begun at game time 10 is due in the first frame at 12 or later; a fixed-step wait ignores
    // this time.
    run.dueTime = (kind_ == Kind::GameTime ? Clock::Time() : Clock::RealTime()) + seconds_;
    run.waitFrame = Clock::FrameCount();
}
