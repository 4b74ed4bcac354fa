#include "Hand.h"

#include <fmt/format.h>

#include "Sight.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiSpace.h"

namespace {

constexpr int kFramesAfterInput = 6;
constexpr int kDragFrames = 12;
constexpr int kMostDrags = 24;
constexpr float kLongestSettle = 2;
/// The longest that a panel that has just appeared lets presses go nowhere.
constexpr float kLongestGuard = 2;

/// Waits while a panel slides in or a list coasts, or a panel that has just appeared still lets presses go nowhere,
/// as a player would.
void AwaitRest(Play& play, const Ref<SceneObject>& object) {
    constexpr float kStill = 0.5f;
    constexpr int kMostFrames = 45;
    // The object, or the list that would be dragged to bring it in.
    const auto ignored = [&] {
        for (const SceneObject* above = object.Get(); above; above = above->ParentPointer()) {
            if ((above == object.Get() || above->ComponentPointer<ScrollView>()) &&
                Sight::IgnoresPressAt(Sight::Middle(*above)))
                return true;
        }
        return false;
    };
    play.WaitUntil([&] { return !ignored(); }, kLongestGuard);
    for (int frame = 0; frame < kMostFrames && object; ++frame) {
        const Vec2 before = Sight::Middle(*object);
        play.Step();
        if (!object || glm::distance(before, Sight::Middle(*object)) < kStill) return;
    }
}

/// The part of the screen in which a drag moves the object, or nothing when none does.
std::optional<Rect> DragArea(const SceneObject& object) {
    if (!Sight::IsWidget(object)) {
        const Rect middle = Rect::FromCorners(Screen::Size() * 0.3f, Screen::Size() * 0.7f);
        return UiEvents::TopHit(middle.Center()) && Sight::TopPanel() != "MainPanel" ? std::nullopt
                                                                                     : std::optional(middle);
    }
    for (const SceneObject* above = object.ParentPointer(); above; above = above->ParentPointer()) {
        if (!above->ComponentPointer<ScrollView>()) continue;
        const Rect area = UiSpace::VisibleScreenRect(*above);
        if (!area.IsEmpty() && Sight::PressPoint(*above)) return area;
    }
    return std::nullopt;
}

}  // namespace

void Hand::Press(Play& play, Vec2 point, float seconds) {
    Input::PressPointer(point);
    play.Wait(std::max(seconds, Play::kFrameSeconds));
    Input::ReleasePointer(point);
    play.Step(kFramesAfterInput);
}

void Hand::Drag(Play& play, Vec2 from, Vec2 to) {
    Input::PressPointer(from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        play.Step();
        Input::MovePointer(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    }
    // Resting before lifting leaves nothing coasting.
    play.Step(kFramesAfterInput * 2);
    Input::ReleasePointer(to);
    play.Step(kFramesAfterInput);
}

void Hand::Back(Play& play) {
    Input::PressKey(Key::Escape);
    play.Step(kFramesAfterInput);
}

bool Hand::Reach(Play& play, const Ref<SceneObject>& object) {
    constexpr float kShortestDrag = 24;
    for (int drags = 0; drags < kMostDrags; ++drags) {
        AwaitRest(play, object);
        if (!object || !object->IsActive()) return false;
        if (Sight::PressPoint(*object)) return true;
        const auto area = DragArea(*object);
        if (!area) return false;

        const Vec2 before = Sight::Middle(*object);
        const Vec2 shift = glm::clamp(area->Center() - before, area->Size() * -0.7f, area->Size() * 0.7f);
        if (glm::length(shift) < kShortestDrag) return false;
        // In the scene a drag that begins on a bubble goes nowhere, so each attempt begins elsewhere.
        const Vec2 from = area->Center() - shift / 2.0f + Vec2(static_cast<float>(drags % 3 - 1) * area->width / 10, 0);
        play.WaitUntil([&] { return !Sight::IgnoresPressAt(from); }, kLongestGuard);
        Drag(play, from, from + shift);
    }
    return false;
}

bool Hand::TryPress(Play& play, const Ref<SceneObject>& object, float seconds) {
    if (!Reach(play, object)) return false;
    Press(play, *Sight::PressPoint(*object), seconds);
    return true;
}

void Hand::Press(Play& play, const std::string& path, float seconds) {
    if (play.WaitUntil([&] { return TryPress(play, Sight::Find(path), seconds); }, kLongestSettle)) return;

    const auto object = Sight::Find(path);
    const auto cover = object && Sight::IsVisible(*object) ? UiEvents::TopHit(Sight::Middle(*object)) : nullptr;
    const std::string reason =
        !object ? "is not there" : (cover ? "is covered by " + Sight::PathOf(*cover) : "is out of reach");
    throw StepFailure(fmt::format("{} {} (open: {})", path, reason, fmt::join(Sight::Panels(), " ")));
}
