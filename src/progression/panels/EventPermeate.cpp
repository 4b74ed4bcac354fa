/*
 * Passes pointer events from a covering layer to a control in the target widget. A press looks up
 * its receiver and remembers it; the release and the click that follow rely on that memory.
 */
#include "progression/panels/EventPermeate.h"

#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(EventPermeate);

Ref<SceneObject> EventPermeate::ReceiverAt(Vec2 screenPoint) const {
    if (!target_) return {};
    for (Ref<SceneObject> hit : UiEvents::RaycastAll(screenPoint)) {
        if (hit != target_ && !hit->IsInside(*target_)) continue;
        // A target with its own handler takes the event whole; otherwise the nearest handler at or
        // above the hit part does.
        if (target_->ComponentPointer<PointerHandler>()) return target_;
        while (hit && !hit->ComponentPointer<PointerHandler>()) hit = hit->Parent();
        return hit;
    }
    return {};
}

void EventPermeate::OnPointerDown(const PointerEvent& event) {
    pressed_ = ReceiverAt(event.position);
    if (pressed_) UiEvents::Send(*pressed_, &PointerHandler::OnPointerDown, event);
}

void EventPermeate::OnPointerUp(const PointerEvent& event) {
    if (pressed_) UiEvents::Send(*pressed_, &PointerHandler::OnPointerUp, event);
}

void EventPermeate::OnPointerClick(const PointerEvent& event) {
    // Sliding off to another control before release sends no click.
    if (pressed_ && pressed_ == ReceiverAt(event.position)) {
        UiEvents::Send(*pressed_, &PointerHandler::OnPointerClick, event);
    }
}
