#pragma once

#include "engine/motion/Tintable.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiState.h"

/// Fades, greys or switches off everything on and below its object, nested canvases included.
class CanvasGroup final : public Component, public UiModifier, public Fadeable {
public:
    float Alpha() const override { return alpha_; }
    void SetAlpha(float alpha) override { alpha_ = Clamp01(alpha); }
    void SetGrey(bool grey) { grey_ = grey; }
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// When false, presses go through to whatever is behind.
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    void Modify(UiState& state) const override;

    QUELLAN_FIELDS(alpha_, grey_, interactable_, blocksRaycasts_);

private:
    float alpha_ = 1;
    bool grey_ = false;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};
