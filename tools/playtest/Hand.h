#pragma once

#include "Play.h"
#include "engine/scene/SceneObject.h"

/// The player's finger. Points are in screen space.
namespace Hand {

/// Short enough not to set off a button that repeats while held.
inline constexpr float kTapSeconds = 0.05f;

void Press(Play& play, Vec2 point, float seconds = kTapSeconds);
void Drag(Play& play, Vec2 from, Vec2 to);
void Back(Play& play);

/// Scrolls its list, or pans the camera, until a press can reach the object. False when none can.
bool Reach(Play& play, const Ref<SceneObject>& object);
/// Reaches the object and presses it; false when it could not be reached.
bool TryPress(Play& play, const Ref<SceneObject>& object, float seconds = kTapSeconds);
/// Presses what is at a script's path, allowing it a moment to appear and come to rest. Throws
/// when it stays hidden or covered.
void Press(Play& play, const std::string& path, float seconds = kTapSeconds);

}  // namespace Hand
