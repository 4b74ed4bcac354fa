#include "../Hand.h"
#include "../Sight.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiEvents.h"

namespace {

/// Presses whatever it sees. Its chance is its own, so that it does not steer the game's.
class Monkey {
public:
    explicit Monkey(Play& play) : play_(play), chance_(play.options.seed * 7919 + play.progress.Frames()) {}

    void Act() {
        const int roll = chance_.Range(0, 100);
        if (roll < 50) {
            Hand::Press(play_, OnAControl());
        } else if (roll < 55) {
            const Vec2 point = OnAControl();
            Hand::Press(play_, point, Play::kFrameSeconds);
            Hand::Press(play_, point, Play::kFrameSeconds);
        } else if (roll < 60) {
            Hand::Press(play_, OnAControl(), chance_.Range(0.3f, 2.0f));
        } else if (roll < 78) {
            Hand::Press(play_, Anywhere());
        } else if (roll < 87) {
            const Vec2 from = Anywhere();
            Hand::Drag(play_, from, Anywhere());
        } else if (roll < 90) {
            Input::Pinch(chance_.Range(-200.0f, 200.0f));
        } else {
            Hand::Back(play_);
        }
        play_.Wait(chance_.Value() < 0.3f ? 0 : chance_.Range(0.1f, 1.0f));
    }

private:
    Vec2 Anywhere() {
        const float x = chance_.Value();
        return Screen::Size() * Vec2(x, chance_.Value());
    }

    Vec2 OnAControl() {
        constexpr int kTries = 12;
        auto controls = Sight::Widgets();
        std::erase_if(controls,
                      [](const auto& widget) { return !widget->template ComponentPointer<PointerHandler>(); });
        for (int i = 0; i < kTries && !controls.empty(); ++i) {
            const auto& control = controls[chance_.Range(0, static_cast<int>(controls.size()))];
            if (const auto point = Sight::PressPoint(*control)) return *point;
        }
        return Anywhere();
    }

    Play& play_;
    RandomGenerator chance_;
};

}  // namespace

PLAYTEST_COMMAND(Monkey, "monkey") {
    const double end = play.progress.playedSeconds + words.Number();
    Monkey monkey(play);
    while (play.progress.playedSeconds < end) monkey.Act();
}
