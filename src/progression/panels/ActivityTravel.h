/// The trips into the activity's chapter and home again, under the cover of the clouds.
#pragma once

#include "engine/core/Callback.h"

namespace ActivityTravel {

/// `covered` runs when the clouds have closed.
void Enter(Action covered);
/// `arrived` runs when the home chapter stands.
void GoHome(Action arrived = {});

/// The activity's chapter is on the screen, as it stays even when the activity ends under the player's feet.
bool IsThere();
/// The activity ended while its chapter was on the screen: home is already the current chapter, and its lessons and
/// buildings are not the ones that the player sees.
bool IsLeftBehind();

}  // namespace ActivityTravel
