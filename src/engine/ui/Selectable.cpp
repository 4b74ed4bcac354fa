/*
 * Remembers which press holds a control and derives its look from that. The pointer handlers only
 * note the press number and whether the pointer has left. IsPressed weighs these notes against the
 * present press number and the interactable state whenever it is asked, and Modify turns the
 * answer into sink and tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace {

constexpr Color kHeldShade{0.93f, 0.93f, 0.93f, 1};

}  // namespace

bool Selectable::IsInteractable() const {
    for (const SceneObject* above = &Owner(); interactable_ && above; above = above->ParentPointer()) {
        const CanvasGroup* group = above->ComponentPointer<CanvasGroup>();
        if (group && !group->IsInteractable()) return false;
    }
    return interactable_;
}

bool Selectable::IsPressed() const {
    return heldBy_ && *heldBy_ == UiEvents::PressNumber() && !pointerLeft_ && IsRunning() && IsInteractable();
}

Ref<Graphic> Selectable::TargetGraphic() const { return targetGraphic_ ? targetGraphic_ : GetComponent<Graphic>(); }

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (event.button != PointerButton::Primary) return;
    heldBy_ = UiEvents::PressNumber();
    pointerLeft_ = false;
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    if (event.button == PointerButton::Primary) heldBy_.reset();
}

void Selectable::OnPointerEnter(const PointerEvent&) { pointerLeft_ = false; }

void Selectable::OnPointerExit(const PointerEvent&) { pointerLeft_ = true; }

void Selectable::Modify(UiState& state) const {
    // Reads the control's own flag, not IsInteractable, so a canvas group that blocks input does
    // not grey the control here.
    state.grey |= greyWhenDisabled_ && !interactable_;
    if (sink_ <= 0 || !IsPressed()) return;
    state.sink += sink_;
    state.heldButton = &Owner();
    state.tint = state.tint * kHeldShade;
}
