/*
 * Turns the events that the interceptor let through into gesture signals. At most one touch and
 * one pinch are remembered between events. Feed advances them in order, and EndOfEvents closes the
 * frame, ending a pinch once a frame passes without a wheel step.
 */
#include "engine/input/Gestures.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

struct Touch {
    Gesture gesture;
    bool swiping = false;
};

std::optional<Touch> touch;
std::optional<Gesture> runningPinch;
bool pinchedThisFrame = false;

void MoveTouch(Vec2 position) {
    if (!touch || position == touch->gesture.position) return;
    touch->gesture.position = position;
    if (!touch->swiping) {
        // Measured from the start, not the last position: a move by (6, 8) is exactly 10 pixels
        // and still a tap. Once swiping, coming back does not undo it.
        if (glm::distance(position, touch->gesture.startPosition) <= Gestures::kTapSlop) return;
        touch->swiping = true;
        Gestures::swipeStart(touch->gesture);
        // Its listener may have let go of the touch, as a panel that it opens does.
        if (!touch) return;
    }
    Gestures::swipe(touch->gesture);
}

void EndTouch(Vec2 position) {
    MoveTouch(position);
    // The touch is cleared before the signal, so a listener that calls LetGo cannot end it twice.
    if (const auto ended = std::exchange(touch, {}))
        (ended->swiping ? Gestures::swipeEnd : Gestures::tap)(ended->gesture);
}

void StepPinch(const InputEvent& wheel) {
    // The delta drops the sign, which survives only in the choice of signal: -2 notches give 150
    // and pinchIn.
    runningPinch = Gesture{wheel.position, wheel.position, std::abs(wheel.notches) * Gestures::kPinchPerNotch, 2};
    pinchedThisFrame = true;
    Gestures::pinch(*runningPinch);
    (wheel.notches > 0 ? Gestures::pinchOut : Gestures::pinchIn)(*runningPinch);
}

}  // namespace

void Gestures::Feed(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.button != PointerButton::Primary) return;
    if (event.kind == Kind::Press) touch = Touch{{event.position, event.position}};
    if (event.kind == Kind::Move) MoveTouch(event.position);
    if (event.kind == Kind::Release) EndTouch(event.position);
    // Listeners stop hearing swipes during a pinch, so one begun mid-swipe could swallow that swipe's end.
    if (event.kind == Kind::Wheel && !touch) StepPinch(event);
}

void Gestures::LetGo() {
    if (const auto ended = std::exchange(touch, {}); ended && ended->swiping) swipeEnd(ended->gesture);
}

void Gestures::EndOfEvents() {
    if (!std::exchange(pinchedThisFrame, false) && runningPinch) pinchEnd(*std::exchange(runningPinch, {}));
}
