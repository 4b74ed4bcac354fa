// Time, input and checks.

#include <fmt/format.h>

#include "../Condition.h"
#include "../Hand.h"
#include "../Sight.h"
#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace {

/// Scripts count real pixels from the top left, as a screenshot does.
Vec2 ReadPoint(Words& words) {
    // Two statements fix the order of reading; as arguments of one call, y might be read before x.
    const float x = words.Float();
    const float y = words.Float();
    // Flips y, since the game counts from the bottom: on a screen 1000 pixels high, at a scale of
    // 2, the script's 100 300 becomes (50, 350).
    return Vec2(x, static_cast<float>(Screen::PixelHeight()) - y) / Screen::PixelScale();
}

}  // namespace

PLAYTEST_COMMAND(Wait, "wait") { play.Wait(words.Number()); }

PLAYTEST_COMMAND(Tap, "tap") {
    words.NextIsNumber() ? Hand::Press(play, ReadPoint(words)) : Hand::Press(play, words.Word());
}

PLAYTEST_COMMAND(Hold, "hold") {
    const std::string path = words.Word();
    Hand::Press(play, path, words.Float());
}

PLAYTEST_COMMAND(Reach, "reach") {
    if (!Hand::Reach(play, Sight::Find(words.Word()))) throw StepFailure("it cannot be brought into view");
}

PLAYTEST_COMMAND(Drag, "drag") {
    const Vec2 from = ReadPoint(words);
    Hand::Drag(play, from, ReadPoint(words));
}

PLAYTEST_COMMAND(Pinch, "pinch") {
    constexpr int kFrames = 20;
    // Spread evenly over the frames: 100 pixels make 5 in each of 20. As many frames again then
    // pass without input.
    const float pixels = words.Float();
    Input::MovePointer(Screen::Size() / 2.0f);
    for (int frame = 0; frame < kFrames; ++frame) {
        Input::Pinch(pixels / kFrames);
        play.Step();
    }
    play.Step(kFrames);
}

PLAYTEST_COMMAND(Back, "back") { Hand::Back(play); }

PLAYTEST_COMMAND(Type, "type") {
    Input::TypeText(words.Rest());
    play.Step(2);
}

PLAYTEST_COMMAND(Away, "away") {
    // The clock jumps while the loop is paused, so the game meets the lost time on resuming;
    // `clock` makes the same jump under a running game.
    Loop::SetPaused(true);
    Clock::SimulateCalendar(Clock::Now().AddSeconds(words.Number()));
    Loop::SetPaused(false);
    play.Step(2);
}

PLAYTEST_COMMAND(SetClock, "clock") {
    Clock::SimulateCalendar(Clock::Now().AddSeconds(words.Number()));
    play.Step();
}

PLAYTEST_COMMAND(Restart, "restart") {
    Loop::Quit();
    play.Leave(words.Number());
}

PLAYTEST_COMMAND(Kill, "kill") { play.Die(words.Number()); }

PLAYTEST_COMMAND(Until, "until") {
    // The limit ends the line but is read first, before the condition is parsed from the words.
    const double seconds = words.LastNumber();
    const Condition condition = Condition::Parse(play, words);
    if (!play.WaitUntil(condition.holds, seconds)) throw StepFailure(condition.describe());
}

PLAYTEST_COMMAND(Expect, "expect") {
    // Checked once, with no frame stepped: what needs time to come true belongs in `until`.
    const Condition condition = Condition::Parse(play, words);
    if (!condition.holds()) throw StepFailure(condition.describe());
}

PLAYTEST_COMMAND(Note, "note") {
    const std::string name = words.Word();
    play.progress.notes[name] = ReadKey(play, words.Word());
}

PLAYTEST_COMMAND(Allow, "allow") { play.progress.allowedErrors.push_back(words.Rest()); }
