#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

/// Positions are in screen space.
struct PointerEvent {
    Vec2 position;
    /// Since the last event.
    Vec2 delta;
    Vec2 pressPosition;
    PointerButton button = PointerButton::Primary;
    bool dragging = false;
};

// An event goes to the object that was hit, or else the nearest above it, whose running components
// implement the event's interface.

class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down: at the release, wherever that is, or when a list takes the press as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up of a press that ended on the object it began on.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    /// False leaves the drag to a handler further up, as a row that scrolls sideways does in a list.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// Routes the player's input to widgets. A press that hits any graphic never reaches the scene.
namespace UiEvents {

/// The objects whose graphics are under a point, topmost first.
std::vector<Ref<SceneObject>> RaycastAll(Vec2 screenPoint);
/// The topmost of them, or an empty handle.
Ref<SceneObject> TopHit(Vec2 screenPoint);
/// The object that would get a press at this point, or an empty handle.
Ref<SceneObject> PressTarget(Vec2 screenPoint);

/// Differs for each press of the primary button, and changes at its release.
int PressNumber();

/// Ends the press under way, as if the finger had been lifted where it is: whatever it holds or drags, on the UI or in
/// the scene, is let go, and its release clicks and taps nothing.
void LetGo();

/// Gives an event to the handlers on exactly this object: Send(*target, &PointerHandler::OnPointerClick, event).
void Send(SceneObject& object, void (PointerHandler::*handler)(const PointerEvent&), const PointerEvent& event);

}  // namespace UiEvents
