#pragma once

#include "engine/core/Callback.h"
#include "engine/input/Input.h"

/// Screen pixels from the bottom left.
struct Gesture {
    Vec2 position{0, 0};
    Vec2 startPosition{0, 0};
    /// How far a pinch moved in this step; never negative.
    float pinchDelta = 0;
    int touchCount = 1;
};

/// Taps, swipes and pinches on the scene. A press that the UI took makes none of them.
class Gestures {
public:
    /// How far a press may wander, in screen pixels, and still be a tap.
    static constexpr float kTapSlop = 10;
    static constexpr float kPinchPerNotch = 75;

    static inline Signal<const Gesture&> tap;
    static inline Signal<const Gesture&> swipeStart;
    static inline Signal<const Gesture&> swipe;
    static inline Signal<const Gesture&> swipeEnd;
    /// Each step of a pinch raises `pinch` and then one of the two directions.
    static inline Signal<const Gesture&> pinch;
    static inline Signal<const Gesture&> pinchIn;
    static inline Signal<const Gesture&> pinchOut;
    static inline Signal<const Gesture&> pinchEnd;

    /// Ends the touch under way as if it had been lifted where it is, but with no tap: a swipe ends there.
    static void LetGo();

private:
    friend class Input;

    static void Feed(const InputEvent& event);
    static void EndOfEvents();
};
