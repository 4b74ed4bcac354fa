/*
 * Collects input in a queue and replays it at the start of a frame. For each event BeginFrame
 * first updates the polled state through Track, then asks the interceptor, then feeds the
 * gestures. The polled answers for presses, keys and text therefore describe one frame, while the
 * pointer's position and hold carry over.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/input/Gestures.h"

namespace {

using Kind = InputEvent::Kind;

// Replaced at each BeginFrame. A quick click can set both flags in one frame, though PointerHeld
// is false by its end.
struct ThisFrame {
    bool wentDown = false;
    bool wentUp = false;
    std::vector<Key> keys;
    std::string text;
};

std::vector<InputEvent> queue;
ThisFrame thisFrame;
Vec2 pointer{0, 0};
bool held = false;
// lowest() is the most negative double; min() would be a tiny positive one.
double liftedAt = std::numeric_limits<double>::lowest();

void Track(InputEvent& event) {
    const bool isPrimary = event.button == PointerButton::Primary;
    if (event.kind == Kind::Move || event.kind == Kind::Press || event.kind == Kind::Release) pointer = event.position;
    // Wheel, key and text events are queued without a position, so they get the pointer's latest
    // one here, before the interceptor and gestures see them.
    event.position = pointer;
    if (event.kind == Kind::Press && isPrimary) held = thisFrame.wentDown = true;
    // A release without a press before it changes neither wentUp nor liftedAt.
    if (event.kind == Kind::Release && isPrimary && std::exchange(held, false)) {
        thisFrame.wentUp = true;
        liftedAt = Clock::RealTime();
    }
    if (event.kind == Kind::Key) thisFrame.keys.push_back(event.key);
    if (event.kind == Kind::Text) thisFrame.text += event.text;
}

}  // namespace

// Only a move at the very end of the queue is replaced, so a press or release between two moves
// keeps both and their order.
void Input::MovePointer(Vec2 position) {
    // A mouse reports far more often than frames are drawn; only where it got to matters.
    if (!queue.empty() && queue.back().kind == Kind::Move) queue.pop_back();
    queue.push_back({.kind = Kind::Move, .position = position});
}

void Input::PressPointer(Vec2 position, PointerButton button) {
    queue.push_back({.kind = Kind::Press, .position = position, .button = button});
}

void Input::ReleasePointer(Vec2 position, PointerButton button) {
    queue.push_back({.kind = Kind::Release, .position = position, .button = button});
}

void Input::TurnWheel(float notches) { queue.push_back({.kind = Kind::Wheel, .notches = notches}); }

// Pinch(150) queues 2 notches, which the gestures turn back into 150 pixels.
void Input::Pinch(float pixels) { TurnWheel(pixels / Gestures::kPinchPerNotch); }

void Input::PressKey(Key key) { queue.push_back({.kind = Kind::Key, .key = key}); }

void Input::TypeText(std::string text) { queue.push_back({.kind = Kind::Text, .text = std::move(text)}); }

Vec2 Input::PointerPosition() { return pointer; }

bool Input::PointerHeld() { return held; }

double Input::PointerLiftedAt() { return liftedAt; }

bool Input::PointerWentDown() { return thisFrame.wentDown; }

bool Input::PointerWentUp() { return thisFrame.wentUp; }

bool Input::KeyWentDown(Key key) { return std::ranges::count(thisFrame.keys, key) > 0; }

const std::string& Input::TypedText() { return thisFrame.text; }

void Input::BeginFrame(Interceptor interceptor) {
    thisFrame = {};
    // The queue is emptied before the loop, so events that listeners add wait for the next frame
    // instead of disturbing the iteration.
    for (InputEvent& event : std::exchange(queue, {})) {
        Track(event);
        if (!interceptor || !interceptor(event)) Gestures::Feed(event);
    }
    Gestures::EndOfEvents();
}
