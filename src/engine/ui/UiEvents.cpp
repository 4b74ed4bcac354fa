/*
 * Turns the player's input into calls on widgets. Each input phase fits the canvases to the
 * screen, then hands the events to `Intercept`, which finds the topmost graphic under the pointer,
 * walks up its parents to a running handler and calls it through `Deliver`. A press is remembered
 * per button until its release, so its later calls go to the objects it took hold of, wherever the
 * pointer is by then. Presses and wheel turns on a graphic are claimed; the other events are
 * passed on.
 */
#include "engine/ui/UiEvents.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/input/Gestures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiSpace.h"

namespace {

/// A pointer button that went down on the UI.
struct Press {
    // Kept up to date while the primary button moves, and handed to the up, click and drag calls.
    PointerEvent event;
    Ref<SceneObject> hit;
    // Owed an `OnPointerUp`. It is emptied once that has been sent early, so the release does not
    // send a second.
    Ref<SceneObject> target;
    Ref<SceneObject> dragged = {};
};

// Indexed by the button's value, which must therefore be 0 or 1.
std::array<std::optional<Press>, 2> presses;
Ref<SceneObject> hovered;
int pressNumber = 0;

std::optional<Press>& PressOf(PointerButton button) { return presses[static_cast<int>(button)]; }

/// The nearest object at or above `from` with a running `Handler` that `accepts`.
template <class Handler, class Accepts>
Ref<SceneObject> Nearest(const Ref<SceneObject>& from, Accepts accepts) {
    for (SceneObject* object = from.Get(); object; object = object->ParentPointer()) {
        for (const auto& component : object->ComponentList()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler && component->IsRunning() && accepts(*handler)) return object;
        }
    }
    return nullptr;
}

Ref<SceneObject> PointerTarget(const Ref<SceneObject>& hit) {
    return Nearest<PointerHandler>(hit, [](const PointerHandler&) { return true; });
}

// The cast goes through `Component`, as the handler interfaces do not derive from it. Every
// running component with the interface gets the event, not just the first.
template <class Handler>
void Deliver(Ref<SceneObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && component->IsRunning()) Guarded([&] { (handler->*method)(event); });
    }
}

void Hover(const Ref<SceneObject>& target, Vec2 position) {
    if (target == hovered) return;
    // `hovered` changes before any handler runs, so one that asks for the hover again with the
    // same target causes no second exit.
    Deliver(std::exchange(hovered, target), &PointerHandler::OnPointerExit, {position});
    Deliver(target, &PointerHandler::OnPointerEnter, {position});
}

void BeginDrag(Press& press) {
    // The search starts at the object hit, not at the press's target, so a drag handler below the
    // target can take it. If none wants it, `dragging` stays false: the next move asks again, and
    // the press can still click.
    press.dragged =
        Nearest<DragHandler>(press.hit, [&](const DragHandler& handler) { return handler.WantsDrag(press.event); });
    if (!press.dragged) return;
    press.event.dragging = true;
    // A button inside a list is released as soon as the list takes the drag. An object that is
    // both target and dragged stays down until the release.
    if (press.target != press.dragged)
        Deliver(std::exchange(press.target, {}), &PointerHandler::OnPointerUp, press.event);
    Deliver(press.dragged, &DragHandler::OnBeginDrag, press.event);
}

void MovePointer(Vec2 position) {
    Hover(UiEvents::PressTarget(position), position);
    // Only the primary button drags. A press of the other keeps the position at which it went
    // down.
    std::optional<Press>& press = PressOf(PointerButton::Primary);
    if (!press || position == press->event.position) return;
    press->event.delta = position - std::exchange(press->event.position, position);
    if (!press->event.dragging && glm::distance(position, press->event.pressPosition) > Gestures::kTapSlop) {
        BeginDrag(*press);
    }
    Deliver(press->dragged, &DragHandler::OnDrag, press->event);
}

void EndPress(PointerButton button, bool mayClick) {
    // Counted even with no press on the UI, and `BeginPress` comes through here too: from 4, a
    // press gives 5 and its release 6.
    if (button == PointerButton::Primary) ++pressNumber;
    // The slot is emptied before any handler runs, so a handler that calls `LetGo` does not end
    // this press twice.
    const std::optional<Press> press = std::exchange(PressOf(button), {});
    if (!press) return;
    // Decided before `OnPointerUp`, whose handler may change what is hovered.
    const bool clicks = mayClick && press->target == hovered && !press->event.dragging;
    Deliver(press->target, &PointerHandler::OnPointerUp, press->event);
    if (clicks) Deliver(press->target, &PointerHandler::OnPointerClick, press->event);
    Deliver(press->dragged, &DragHandler::OnEndDrag, press->event);
}

bool BeginPress(const InputEvent& input) {
    // A release can go missing, as when another window takes the pointer.
    EndPress(input.button, false);
    const Ref<SceneObject> hit = UiEvents::TopHit(input.position);
    const Ref<SceneObject> target = PointerTarget(hit);
    // Done before the return below, so a press on the bare scene also takes the focus from a text
    // field.
    if (const Ref<TextInput> field = TextInput::Focused(); field && field->OwnerRef() != target) field->Blur();
    if (!hit) return false;

    const PointerEvent event{input.position, {}, input.position, input.button};
    // Stored even when nothing handles the press: the graphic still blocks the scene, and a drag
    // handler may yet be found from `hit`.
    PressOf(input.button) = Press{event, hit, target};
    Hover(target, input.position);
    Deliver(target, &PointerHandler::OnPointerDown, event);
    return true;
}

bool TurnWheel(const InputEvent& input) {
    const Ref<SceneObject> hit = UiEvents::TopHit(input.position);
    // The search is run for its side effect: each view tries to turn, and the first that returns
    // true ends the walk. One that returns false leaves the wheel to a view further up.
    Nearest<ScrollView>(hit, [&](ScrollView& view) { return view.TurnWheel(input.notches); });
    return static_cast<bool>(hit);
}

bool Intercept(const InputEvent& input) {
    const Ref<TextInput> field = TextInput::Focused();
    switch (input.kind) {
        case InputEvent::Kind::Press: return BeginPress(input);
        case InputEvent::Kind::Wheel: return TurnWheel(input);
        case InputEvent::Kind::Move: MovePointer(input.position); break;
        case InputEvent::Kind::Release:
            // The release may be somewhere no move reported, so hover and drag catch up before the
            // click is decided.
            MovePointer(input.position);
            EndPress(input.button, true);
            break;
        case InputEvent::Kind::Key:
            if (field) field->OnKey(input.key);
            break;
        case InputEvent::Kind::Text:
            if (field) field->SetText(field->GetText() + input.text);
            break;
    }
    return false;
}

[[maybe_unused]] const bool kListening = Loop::AddSystem(Phase::Input, [] {
    Canvas::FitAllToScreen();
    Input::BeginFrame(Intercept);
});

}  // namespace

std::vector<Ref<SceneObject>> UiEvents::RaycastAll(Vec2 screenPoint) {
    // Brings pending layout up to date, so the areas tested below are current.
    Layout::Flush();
    const Vec3 point = UiSpace::FromScreen(screenPoint);
    const std::vector<Canvas::Entry> entries = Canvas::ScreenGraphics();
    std::vector<Ref<SceneObject>> hits;
    // Front to back. Not a reversed view: clang 14, which `make tidy` runs, cannot parse this library's views.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const auto& [graphic, state] = *entry;
        if (!graphic->IsRaycastTarget() || !state.blocksRaycasts || (state.clip && !state.clip->Contains(point)))
            continue;
        SceneObject& object = graphic->Owner();
        // In the object's own units, so the point is taken back through its transform. That keeps
        // the test exact for a rotated object, whose bounding box also covers empty corners.
        const Rect area = graphic->Transform().Area();
        // The box comes first: it is cheaper, and it is empty for an object scaled to nothing.
        if (state.BoundsOf(object, area).Contains(point) && area.Contains(object.InverseTransformPoint(point))) {
            hits.emplace_back(&object);
        }
    }
    return hits;
}

Ref<SceneObject> UiEvents::TopHit(Vec2 screenPoint) {
    const std::vector<Ref<SceneObject>> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

Ref<SceneObject> UiEvents::PressTarget(Vec2 screenPoint) { return PointerTarget(TopHit(screenPoint)); }

int UiEvents::PressNumber() { return pressNumber; }

void UiEvents::LetGo() {
    // A press that began on the scene is the gestures' own.
    Gestures::LetGo();
    // The press stays in its slot until the real release. With `dragging` set below, `EndPress`
    // then sees no click, and the emptied handles get no further calls.
    std::optional<Press>& press = PressOf(PointerButton::Primary);
    if (!press) return;
    ++pressNumber;
    Deliver(std::exchange(press->target, {}), &PointerHandler::OnPointerUp, press->event);
    Deliver(std::exchange(press->dragged, {}), &DragHandler::OnEndDrag, press->event);
    // Nor may the finger, moving on, begin a drag.
    press->event.dragging = true;
}

void UiEvents::Send(SceneObject& object, void (PointerHandler::*handler)(const PointerEvent&),
                    const PointerEvent& event) {
    Deliver(&object, handler, event);
}
