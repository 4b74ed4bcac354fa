#pragma once

#include "engine/ui/Selectable.h"

/// A control that reports clicks of the primary button while it is interactable.
class Button : public Selectable {
public:
    void OnPointerClick(const PointerEvent& event) override;

    Signal<> onClick;
};
