#pragma once

#include <string>

#include "engine/core/Math.h"

enum class Key { Escape, Home, Enter, Backspace };
enum class PointerButton { Primary, Secondary };

/// One thing the player did. Positions are screen pixels from the bottom left.
struct InputEvent {
    enum class Kind { Move, Press, Release, Wheel, Key, Text };

    Kind kind = Kind::Move;
    Vec2 position{0, 0};
    PointerButton button = PointerButton::Primary;
    /// Positive away from the player.
    float notches = 0;
    ::Key key = ::Key::Escape;
    std::string text = {};
};

/// The player's pointer and keys. The window or a script queues events at any time; they take
/// effect, in order, at the start of the next frame: first for the UI, then as gestures.
class Input {
public:
    static void MovePointer(Vec2 position);
    static void PressPointer(Vec2 position, PointerButton button = PointerButton::Primary);
    static void ReleasePointer(Vec2 position, PointerButton button = PointerButton::Primary);
    /// Scrolls the list under the pointer; over the scene it pinches.
    static void TurnWheel(float notches);
    /// Turns the wheel as far as fingers moving this many pixels apart (negative: together).
    static void Pinch(float pixels);
    static void PressKey(Key key);
    static void TypeText(std::string text);

    static Vec2 PointerPosition();
    /// Of the primary button, on the UI or off it.
    static bool PointerHeld();
    /// The real time at which the primary button was last let go; far in the past before the first time.
    static double PointerLiftedAt();
    static bool PointerWentDown();
    static bool PointerWentUp();
    static bool KeyWentDown(Key key);
    /// In this frame.
    static const std::string& TypedText();

    /// Sees each event first and answers true to keep it from the gestures.
    using Interceptor = bool (*)(const InputEvent&);
    /// Delivers the queued events.
    static void BeginFrame(Interceptor interceptor);
};
