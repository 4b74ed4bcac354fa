/*
 * Intersects the clip already in the state with the object's own bounds, so that several masks
 * leave only their common area.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

QUELLAN_COMPONENT(Mask);

// Gives the object a rectangle, without which Modify leaves the state alone.
void Mask::OnLoaded() { RectTransform::Of(Owner()); }

void Mask::Modify(UiState& state) const {
    const RectTransform* rect = Owner().ComponentPointer<RectTransform>();
    if (!rect) return;
    const Rect bounds = state.BoundsOf(Owner(), rect->Area());
    state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
}
