/*
 * Plays the game by random input and finds the way back to a usable HUD. The `monkey` command lets
 * one Monkey act until its share of played time is over, each act being a roll that picks a press,
 * drag, pinch or step back. Targets come from the widgets and scene colliders present at that
 * moment. `find-hud` instead lets a Newcomer play until the HUD is free, and both rely on the same
 * list of controls.
 */
#include "../Condition.h"
#include "../Hand.h"
#include "../Sight.h"
#include "../autoplay/Newcomer.h"
#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/motion/BoxCollider.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiEvents.h"

namespace {

// Only widgets with a pointer handler count; labels and plain pictures are dropped.
std::vector<Ref<SceneObject>> Controls() {
    auto controls = Sight::Widgets();
    std::erase_if(controls, [](const auto& widget) { return !widget->template ComponentPointer<PointerHandler>(); });
    return controls;
}

/// Presses whatever it sees. Its chance is its own, so that it does not steer the game's.
class Monkey {
public:
    // Mixing in the frame count gives a second monkey in the same run other rolls: seed 2 at frame
    // 100 starts from 15938, at frame 400 from 16238. The same seed and frame repeat the same
    // rolls.
    explicit Monkey(Play& play) : play_(play), chance_(play.options.seed * 7919 + play.progress.Frames()) {}

    void Act() {
        // Rolls run from 0 to 99, as the upper bound is left out. The branches are tried in order,
        // so a roll of 10 presses in the scene on the HUD but falls through to a control
        // elsewhere.
        const int roll = chance_.Range(0, 100);
        // Counts acts in a row away from the HUD and drops to 0 on it. From the sixteenth on,
        // every even roll goes back.
        actsAwayFromHud_ = Sight::TopPanel() == "MainPanel" ? 0 : actsAwayFromHud_ + 1;
        // NOLINTNEXTLINE(bugprone-branch-clone): going back is both the way out and the last tenth of the rolls.
        if (actsAwayFromHud_ > kPatience && roll % 2 == 0) {
            Hand::Back(play_);
        } else if (actsAwayFromHud_ == 0 && roll < 20) {
            PressInTheScene();
        } else if (roll < 50) {
            Hand::Press(play_, OnAControl());
        } else if (roll < 55) {
            // Picked once, so that both short presses land on the same spot.
            const Vec2 point = OnAControl();
            Hand::Press(play_, point, Play::kFrameSeconds);
            Hand::Press(play_, point, Play::kFrameSeconds);
        } else if (roll < 60) {
            Hand::Press(play_, OnAControl(), chance_.Range(0.3f, 2.0f));
        } else if (roll < 78) {
            Hand::Press(play_, Anywhere());
        } else if (roll < 87) {
            // Drawn before the call, because C++ leaves the order of arguments open and a seed
            // must give the same drag everywhere.
            const Vec2 from = Anywhere();
            Hand::Drag(play_, from, Anywhere());
        } else if (roll < 90) {
            Input::Pinch(chance_.Range(-200.0f, 200.0f));
        } else {
            Hand::Back(play_);
        }
        // About three acts in ten follow the last one with no pause.
        play_.Wait(chance_.Value() < 0.3f ? 0 : chance_.Range(0.1f, 1.0f));
    }

private:
    /// After this many acts it wants out, or it would spend half its time in the shop.
    static constexpr int kPatience = 15;

    void PressInTheScene() {
        auto targets = Scene::FindAll<BoxCollider>();
        std::erase_if(targets, [](const auto& target) { return target->Owner().GetLayer() != Layer::Event; });
        // With nothing to press the act is spent, and only the pause follows.
        if (targets.empty()) return;
        Hand::TryPress(play_, targets[chance_.Range(0, static_cast<int>(targets.size()))]->OwnerRef());
    }

    Vec2 Anywhere() {
        // Drawn on its own line so that the first number is always x, whatever order the arguments
        // are evaluated in.
        const float x = chance_.Value();
        return Screen::Size() * Vec2(x, chance_.Value());
    }

    Vec2 OnAControl() {
        constexpr int kTries = 12;
        const auto controls = Controls();
        // A control may have no point to press, so up to twelve random picks are tried before any
        // spot on the screen will do.
        for (int i = 0; i < kTries && !controls.empty(); ++i) {
            const auto& control = controls[chance_.Range(0, static_cast<int>(controls.size()))];
            if (const auto point = Sight::PressPoint(*control)) return *point;
        }
        return Anywhere();
    }

    Play& play_;
    RandomGenerator chance_;
    int actsAwayFromHud_ = 0;
};

/// Nothing lies over it, and the game behind it is neither stopped nor fast-forwarded.
bool IsHudFree() {
    if (Sight::TopPanel() != "MainPanel" || Clock::TimeScale() != 1) return false;
    // The right panel on top is not enough: at least one of its own controls must have a point
    // that can be pressed.
    return std::ranges::any_of(Controls(), [](const auto& control) {
        return Sight::PathOf(*control).starts_with("MainPanel/") && Sight::PressPoint(*control);
    });
}

}  // namespace

PLAYTEST_COMMAND(Monkey, "monkey") {
    // Measured in played seconds and checked between acts, so the last act may run past the end.
    const double end = play.progress.playedSeconds + words.Number();
    Monkey monkey(play);
    std::string top;
    while (play.progress.playedSeconds < end) {
        monkey.Act();
        // The exchange stores the new top panel and yields the old one, so a line is logged only
        // when the panel changes.
        const std::string before = std::exchange(top, Sight::TopPanel());
        if (top != before) Log::Info("the monkey faces " + top);
    }
}

PLAYTEST_COMMAND(FindHud, "find-hud") {
    // The guide may first want the player to earn something.
    constexpr double kLongestWayBack = 600;
    const double end = play.progress.playedSeconds + kLongestWayBack;
    // The time limit also ends the play, which is why the HUD is checked once more afterwards.
    Newcomer(play, [&] { return IsHudFree() || play.progress.playedSeconds >= end; }).PlayUntilOver();
    if (!IsHudFree()) throw StepFailure("there is no way back to the HUD: " + StateJson(play));
}
