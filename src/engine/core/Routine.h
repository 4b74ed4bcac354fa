#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"

struct RoutineRun;
class RoutineHandle;

/// A function that spans frames, written as a coroutine:
///
///     Routine WorkerCom::Rest() {
///         co_await Seconds(kRestSeconds);
///         GoToPile();
///     }
///
/// It can await the waits below, or another Routine. It ends early with its host, and, when it is
/// a method of an Object, with that object. Take parameters by value and never write one as a
/// capturing lambda: references and captures do not survive a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Frame frame) noexcept;
            void await_resume() noexcept {}
        };

        promise_type() = default;
        template <class Self, class... Params>
        requires std::derived_from<std::remove_cvref_t<Self>, Object>
        explicit promise_type(Self& object, Params&...) : self(&object), selfLife(object.GetLife()) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        const Object* self = nullptr;
        Life selfLife;
        Frame caller;
        RoutineRun* run = nullptr;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    /// Runs `routine` up to its first wait, and from then on with the frames. A failure is logged.
    static RoutineHandle Start(Routine routine, const Object* host = nullptr);
    /// Ends every routine that was started on `host`.
    static void StopAll(const Object* host);

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run_;
};

/// What a routine can wait for. A wait always lasts at least until the next frame or fixed step.
class Wait {
public:
    enum class Kind { GameTime, RealTime, FixedStep };

    Wait(Kind kind, float seconds) : kind_(kind), seconds_(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    Kind kind_;
    float seconds_;
};

inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
/// Goes on counting while the game clock stands still.
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
inline Wait NextFixedStep() { return {Wait::Kind::FixedStep, 0}; }
