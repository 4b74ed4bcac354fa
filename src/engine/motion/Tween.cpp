/*
 * Plays changes over time. One list owns the state of each free-standing tween, while handles
 * refer to it weakly, and a system in the motion phase advances the list once a frame. Advance
 * moves a tween's clock, Seek turns the time into a pass and a progress, and ShowPass hands that
 * to the step or, for a sequence, to the entries on its timeline. Joining a sequence moves
 * ownership of a tween to the timeline, whose clock drives it from then on.
 */
#include "engine/motion/Tween.h"

#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace {
constexpr float kEndless = std::numeric_limits<float>::infinity();
}

struct Tween::State {
    /// One tween on a sequence's timeline.
    struct Entry {
        std::shared_ptr<State> tween;
        float start;
        bool completed = false;
    };

    // The delay counts once, not per pass: a delay of 1, 2 seconds and 3 loops make 7.
    float Length() const { return loops == kForever ? kEndless : delay + seconds * static_cast<float>(loops); }
    bool IsAlive() const { return !ended && !life.HasEnded(); }

    void Advance(float delta) {
        elapsed = std::clamp<double>(elapsed + (backwards ? -delta : delta), 0, Length());
        // Nothing is shown during the delay, so a deferred step does not read its start value too
        // early. Running backwards shows it all the same, to arrive at the start.
        if (backwards || elapsed >= delay) Seek(elapsed);
        if (backwards && elapsed == 0) paused = true;
        // Seek runs callbacks, which may have killed the tween.
        if (!backwards && elapsed >= Length() && IsAlive()) Complete();
    }

    void Seek(double time) {
        const bool atEnd = time >= Length() && !backwards;
        const double passes = seconds > 0 ? std::max(time - delay, 0.0) / seconds : 0;
        // With a delay of 1, 2 seconds and 3 loops, time 4 is 1.5 passes: pass 1 at progress 0.5.
        // At time 7 the division gives pass 3, which does not exist, so the last pass, 2, is used.
        const int pass = atEnd || time >= Length() ? loops - 1 : static_cast<int>(passes);
        if (pass > shownPass && !timeline.empty()) {
            // Finishes the old pass first, or entries that a long frame jumped over would never
            // run. A yoyo then turns round from there, while a plain loop takes the timeline back
            // to its start.
            ShowPass(shownPass, 1);
            if (!yoyo) RewindTimeline();
        }
        shownPass = pass;
        ShowPass(pass, atEnd ? 1 : static_cast<float>(passes - pass));
        onUpdate();
    }

    void ShowPass(int pass, float progress) {
        // Odd passes are mirrored before easing, so progress 0.25 shows 0.75 and the way back
        // follows the same curve.
        if (yoyo && pass % 2 == 1) progress = 1 - progress;
        if (!IsAlive()) return;
        // The end is passed on as infinity, so that rounding cannot leave the last entry just
        // short of completing.
        if (!makeStep) return ShowTimeline(progress == 1 ? kEndless : progress * seconds);
        // Made at the first showing and reused by later passes, so the start value is read only
        // once.
        if (!step) step = makeStep();
        step(ApplyEase(ease, progress));
    }

    void ShowTimeline(float time) {
        // Later entries are taken back first, so that the earliest has the last word on a shared value.
        for (auto entry = timeline.rbegin(); entry != timeline.rend() && time < shownTime; ++entry) {
            // Skips entries not yet reached and those still finished at the new time. Going back
            // from 5 to 2.5, an entry from 2 to 3 is reopened and shown at 0.5, while one from 0
            // to 1 stays completed.
            if (entry->start > shownTime || time >= entry->start + entry->tween->Length()) continue;
            entry->completed = false;
            entry->tween->Seek(std::max(time - entry->start, 0.0f));
        }
        shownTime = time;
        for (size_t i = 0; i < timeline.size() && IsAlive(); ++i) {
            // A copy, because a callback may add to the timeline and move its entries in memory.
            const auto [tween, start, completed] = timeline[i];
            if (completed || time < start + tween->delay) continue;
            tween->Seek(time - start);
            timeline[i].completed = time - start >= tween->Length();
            // The sequence seeks its entries instead of advancing them, so their completion is
            // raised here.
            if (timeline[i].completed && tween->IsAlive()) tween->onComplete();
        }
    }

    void RewindTimeline() {
        // Time 0 would count an entry of no length at 0 as still finished, and a callback there
        // would not run on the next pass. A time before the start reopens it.
        ShowTimeline(-1);
        shownTime = 0;
    }

    void Complete() {
        // The state is settled before the callback, so onComplete can play a kept tween again
        // without being paused afterwards.
        paused = true;
        ended = !kept;
        onComplete();
        // Taking onKill out before calling it keeps it from running twice.
        if (ended) std::exchange(onKill, nullptr)();
    }

    void Kill() {
        ended = true;
        std::exchange(onKill, nullptr)();
    }

    const Object* target = nullptr;
    Life life;
    /// Empty for a sequence.
    std::function<Step()> makeStep;
    Step step;
    std::vector<Entry> timeline;
    Action onUpdate, onComplete, onKill;

    float seconds = 0;
    float delay = 0;
    int loops = 1;
    Ease ease = Ease::OutQuad;
    bool yoyo = false;
    bool realTime = false;
    bool kept = false;

    double elapsed = 0;
    int shownPass = 0;
    float shownTime = 0;
    bool backwards = false;
    bool paused = false;
    bool ended = false;
    bool inSequence = false;
};

namespace {

using StatePtr = std::shared_ptr<Tween::State>;

std::vector<StatePtr>& Running() {
    static std::vector<StatePtr> running;
    return running;
}

void StepTweens() {
    auto& running = Running();
    // Tweens that a callback makes wait for the next frame.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        // A callback may add tweens and make the list reallocate; this reference stays good
        // because it is to the state, not to the list's element.
        Tween::State& tween = *running[i];
        if (tween.paused || tween.inSequence || !tween.IsAlive()) continue;
        try {
            const auto pin = tween.target ? tween.target->Pin() : nullptr;
            tween.Advance(tween.realTime ? Clock::RealDeltaTime() : Clock::DeltaTime());
        } catch (const std::exception& failure) {
            // A tween that throws is ended, so it does not fail again each frame, and the others
            // go on.
            tween.ended = true;
            Log::Exception(failure);
        }
    }
    for (size_t i = 0; i < running.size(); ++i) {
        // Calls the state directly, since a handle ignores a tween whose target has ended and
        // onKill would not run.
        if (running[i]->life.HasEnded()) Guarded([&] { running[i]->Kill(); });
    }
    // Removal waits until the loops above are done, as they rely on the indices. Tweens that
    // joined a sequence leave too, kept alive by its timeline.
    std::erase_if(running, [](const StatePtr& tween) { return tween->ended || tween->inSequence; });
}

const bool kStepped = Loop::AddSystem(Phase::Motion, StepTweens);

// Returns a copy, so callbacks may start tweens while the caller walks it. Entries of a sequence
// are left out, as they follow the sequence, and a null target matches nothing.
std::vector<StatePtr> TweensOf(const Object* target) {
    std::vector<StatePtr> found;
    for (const StatePtr& tween : Running()) {
        if (target && tween->target == target && tween->IsAlive() && !tween->inSequence) found.push_back(tween);
    }
    return found;
}

// Takes the handle by value because the coroutine outlives the call.
Routine WhilePlaying(Tween tween) {
    while (tween.IsPlaying()) co_await NextFrame();
}

void Insert(Tween::State& sequence, const StatePtr& tween, float start) {
    if (!tween) return;
    if (sequence.makeStep) throw std::logic_error("only a sequence can hold other tweens");
    if (tween->loops == Tween::kForever) throw std::logic_error("an endless tween cannot join a sequence");
    tween->inSequence = true;
    sequence.timeline.push_back({tween, start});
    // The length is fixed at this moment, so set an entry's delay and loops before adding it.
    // Appending a tween with a delay of 0.5 and 1 second to a 1-second sequence gives 2.5.
    sequence.seconds = std::max(sequence.seconds, start + tween->Length());
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
    // The lock keeps the state alive while the change runs, even if a callback ends the tween.
    if (const StatePtr state = state_.lock(); state && state->IsAlive()) change(*state);
    return *this;
}

Tween Tween::Run(const Object* target, float seconds, Step step) {
    return Deferred(target, seconds, [step = std::move(step)] { return step; });
}

Tween Tween::Deferred(const Object* target, float seconds, std::function<Step()> makeStep) {
    const StatePtr& state = Running().emplace_back(std::make_shared<State>());
    state->target = target;
    if (target) state->life = target->GetLife();
    state->seconds = seconds > 0 ? seconds : 0;
    state->makeStep = std::move(makeStep);
    return Tween(state);
}

Tween Tween::Sequence(const Object* target) { return Deferred(target, 0, nullptr); }

Tween Tween::Append(const Tween& next) const {
    return With([&](State& s) { Insert(s, next.state_.lock(), s.seconds); });
}
Tween Tween::Join(const Tween& other) const {
    // Uses the start of the last entry, so several joins in a row all begin together.
    return With([&](State& s) { Insert(s, other.state_.lock(), s.timeline.empty() ? 0 : s.timeline.back().start); });
}
Tween Tween::AppendInterval(float seconds) const { return Append(Delay(nullptr, seconds)); }
// A callback is a delay of no length whose completion runs the action.
Tween Tween::AppendCallback(Action action) const { return Append(Delay(nullptr, 0).OnComplete(std::move(action))); }

Tween Tween::SetEase(Ease ease) const {
    return With([&](State& s) { s.ease = ease; });
}
Tween Tween::SetDelay(float seconds) const {
    return With([&](State& s) { s.delay = seconds; });
}
Tween Tween::Loop(int count) const {
    return With([&](State& s) { s.loops = count < 0 ? kForever : std::max(count, 1); });
}
Tween Tween::Yoyo(int count) const {
    return Loop(count).With([](State& s) { s.yoyo = true; });
}
Tween Tween::RealTime(bool real) const {
    return With([&](State& s) { s.realTime = real; });
}
Tween Tween::Keep() const {
    return With([](State& s) { s.kept = true; });
}
Tween Tween::OnUpdate(Action action) const {
    return With([&](State& s) { s.onUpdate = std::move(action); });
}
Tween Tween::OnComplete(Action action) const {
    return With([&](State& s) { s.onComplete = std::move(action); });
}
Tween Tween::OnKill(Action action) const {
    return With([&](State& s) { s.onKill = std::move(action); });
}

void Tween::Pause() const {
    With([](State& s) { s.paused = true; });
}

void Tween::Play() const {
    With([](State& s) {
        s.backwards = false;
        // A kept tween resting at its end stays paused. The test for elapsed > 0 lets one of no
        // length play again.
        s.paused = s.paused && s.elapsed > 0 && s.elapsed >= s.Length();
    });
}

void Tween::PlayBackwards() const {
    With([](State& s) {
        s.backwards = true;
        s.paused = false;
    });
}

void Tween::Rewind() const {
    With([](State& s) {
        // Running backwards makes Advance show the start even when there is a delay, and pause
        // there. Restart() relies on Play() to turn it forwards again.
        s.backwards = true;
        s.elapsed = 0;
        s.Advance(0);
    });
}

void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::Finish() const {
    With([](State& s) {
        if (s.loops == kForever) return s.Kill();
        // A kept tween that has already completed must not complete twice.
        if (s.paused && s.elapsed >= s.Length()) return;
        s.backwards = false;
        // Advance clamps the time, so adding the whole length reaches the end from anywhere.
        s.Advance(s.Length());
    });
}

void Tween::Kill() const {
    With([](State& s) { s.Kill(); });
}

bool Tween::IsActive() const {
    const StatePtr state = state_.lock();
    return state && state->IsAlive();
}

bool Tween::IsPlaying() const { return IsActive() && !state_.lock()->paused; }

Routine Tween::operator co_await() const { return WhilePlaying(*this); }

void Tween::KillAll(const Object* target) {
    for (const StatePtr& tween : TweensOf(target)) Tween(tween).Kill();
}
void Tween::FinishAll(const Object* target) {
    for (const StatePtr& tween : TweensOf(target)) Tween(tween).Finish();
}
void Tween::PauseAll(const Object* target) {
    for (const StatePtr& tween : TweensOf(target)) Tween(tween).Pause();
}
void Tween::ResumeAll(const Object* target) {
    for (const StatePtr& tween : TweensOf(target)) Tween(tween).Play();
}
