/*
 * Combines the group's settings with the inherited ones: alphas multiply, grey sticks, blocking
 * needs every group.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(CanvasGroup);

void CanvasGroup::Modify(UiState& state) const {
    state.tint.a *= alpha_;
    state.grey |= grey_;
    state.blocksRaycasts &= blocksRaycasts_;
}
