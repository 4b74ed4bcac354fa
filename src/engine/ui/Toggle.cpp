/*
 * Flips the state on a primary click and shows the matching object before raising the signal, so
 * that handlers see both up to date.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(Toggle);

void Toggle::SetOn(bool on) {
    if (on == isOn_) return;
    SetOnSilently(on);
    onValueChanged(on);
}

void Toggle::SetOnSilently(bool on) {
    isOn_ = on;
    if (onObject_) onObject_->SetActive(on);
    if (offObject_) offObject_->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Primary && IsInteractable()) SetOn(!isOn_);
}
