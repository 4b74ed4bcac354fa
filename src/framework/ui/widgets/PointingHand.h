#pragma once

#include "engine/scene/SceneObject.h"

inline namespace CFramework {

/// Rests a pointing hand, such as the kit's GuideHand, on a control. Its fingertip sits off the middle towards a lower
/// corner, where it leaves a caption or a price readable, and the hand comes in from below and from the right unless
/// that would take it off the screen. `focus` and `screen` are in the space of the hand's parent.
void PointHandAt(SceneObject& hand, const Rect& focus, const Rect& screen);

/// The same for a widget anywhere under the UI root.
void PointHandAt(SceneObject& hand, const SceneObject& widget, const Rect& screen);

}  // namespace CFramework
