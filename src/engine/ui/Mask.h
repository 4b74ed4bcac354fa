#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiState.h"

/// Cuts what is drawn and hit on and below its object to the object's rectangle, nested canvases included.
class Mask final : public Component, public UiModifier {
public:
    void Modify(UiState& state) const override;

private:
    void OnLoaded() override;
};
