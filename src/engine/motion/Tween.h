#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "engine/motion/Ease.h"
#include "engine/scene/SceneObject.h"

/// A handle to a change that plays out over time:
///
///     Tween::Scale(card, 1.2f, 0.3f).SetEase(Ease::OutBack).RealTime().OnComplete(Bind(this, &Panel::Next));
///
/// A tween starts by itself at the next motion step, never inside the call, reads its start value
/// then, and ends with its target. Dropping the handle does not stop it. An empty handle, or one to
/// a tween that has ended, accepts every call and does nothing.
class Tween {
public:
    /// Shows the change at an eased progress, 0 at the start and 1 at the end.
    using Step = std::function<void(float)>;
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Run(const Object* target, float seconds, Step step);
    /// As Run, with a step that is made when the tween starts.
    static Tween Deferred(const Object* target, float seconds, std::function<Step()> makeStep);
    /// Takes a float, vector or colour from what `get` gives at the start to `end`.
    template <class T, class Get, class Set>
    static Tween To(const Object* target, Get get, Set set, T end, float seconds) {
        return Deferred(target, seconds,
                        [=]() -> Step { return [=, start = T(get())](float t) { set(Blend(start, end, t)); }; });
    }
    /// Changes nothing; it is there to complete.
    static Tween Delay(const Object* target, float seconds) {
        return Run(target, seconds, [](float) {});
    }

    // These have the scene object as their target. A widget moves by its local position.
    using Subject = const Ref<SceneObject>&;
    static Tween Move(Subject object, Vec3 position, float seconds);
    static Tween MoveY(Subject object, float y, float seconds);
    static Tween LocalMove(Subject object, Vec3 position, float seconds);
    static Tween LocalMoveX(Subject object, float x, float seconds);
    static Tween LocalMoveY(Subject object, float y, float seconds);
    /// Along a smooth curve from where the object is through each of `points`, at an even pace.
    static Tween Path(Subject object, std::vector<Vec3> points, float seconds);
    /// By the shorter way round.
    static Tween Rotate(Subject object, Quat rotation, float seconds);
    static Tween LocalRotate(Subject object, Vec3 degrees, float seconds);
    /// Turns by `degrees`, which may be several turns.
    static Tween Spin(Subject object, Vec3 degrees, float seconds);
    static Tween Scale(Subject object, Vec3 scale, float seconds);
    static Tween Scale(Subject object, float scale, float seconds) { return Scale(object, Vec3(scale), seconds); }
    /// Changes the object's Tintable component.
    static Tween Tint(Subject object, Color color, float seconds);
    /// Changes the object's group when it has one, else its Tintable component.
    static Tween Fade(Subject object, float alpha, float seconds);

    // A punch swings out by `punch` and dies away to where it began. It makes `vibrato` swings a
    // second; `elasticity`, from 0 to 1, is how far it swings to the other side.
    static Tween PunchPosition(Subject object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Subject object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Subject object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

    /// An empty timeline. What is added to it runs on the sequence's clock.
    static Tween Sequence(const Object* target);
    Tween Append(const Tween& next) const;
    /// Plays `other` together with what was appended last.
    Tween Join(const Tween& other) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    /// OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` times, or kForever, each time from the start.
    Tween Loop(int count = kForever) const;
    /// As Loop, but every second pass plays backwards.
    Tween Yoyo(int count = kForever) const;
    /// Goes on while the game clock stands still.
    Tween RealTime(bool real = true) const;
    /// Stays, paused, when it completes, so that it can be played again.
    Tween Keep() const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;
    /// Runs when the tween ends in any way: after OnComplete, or when it is killed.
    Tween OnKill(Action action) const;

    void Pause() const;
    /// Goes on forwards from where it is.
    void Play() const;
    /// Runs back from where it is, and pauses at the start.
    void PlayBackwards() const;
    /// Shows the start at once and pauses there.
    void Rewind() const;
    void Restart() const;
    /// Jumps to the end and completes. An endless tween is killed.
    void Finish() const;
    void Kill() const;

    /// Not yet ended, though perhaps paused.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Waits until the tween has stopped playing.
    Routine operator co_await() const;

    static void KillAll(const Object* target);
    static void FinishAll(const Object* target);
    static void PauseAll(const Object* target);
    static void ResumeAll(const Object* target);
    static void KillAll(Subject object) { KillAll(static_cast<const Object*>(object.Get())); }
    static void FinishAll(Subject object) { FinishAll(static_cast<const Object*>(object.Get())); }

    /// Unlike Lerp, it follows an easing curve past either end.
    template <class T>
    static T Blend(const T& from, const T& to, float t) {
        return t == 1 ? to : from + (to - from) * t;
    }
    static Color Blend(const Color& from, const Color& to, float t) { return Lerp(from, to, t); }

    struct State;

private:
    explicit Tween(const std::shared_ptr<State>& state) : state_(state) {}

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<State> state_;
};
