/*
 * Raises onClick from the pointer click hook; other clicks are dropped silently.
 */
#include "engine/ui/Button.h"

#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Primary && IsInteractable()) onClick();
}
