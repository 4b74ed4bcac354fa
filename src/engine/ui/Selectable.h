#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiState.h"

/// The base of the controls. It sinks while held and turns grey while disabled, both only as drawn.
/// A disabled control still gets its pointer events. It uses none of the component hooks.
class Selectable : public Component, public PointerHandler, public UiModifier {
public:
    /// Also false inside a canvas group that is not.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Held down by the primary button, with the pointer still on it, and interactable.
    bool IsPressed() const;
    /// The `targetGraphic` of the template, else the object's own graphic; may be empty.
    Ref<Graphic> TargetGraphic() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void Modify(UiState& state) const override;

    QUELLAN_FIELDS(interactable_, targetGraphic_, sink_, greyWhenDisabled_);

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    float sink_ = 0;
    bool greyWhenDisabled_ = true;

    /// Which press it is held by. A press that was only passed on to it may never bring its release.
    std::optional<int> heldBy_;
    bool pointerLeft_ = false;
};
