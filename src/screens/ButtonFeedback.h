#pragma once

#include "framework/ui/widgets/SurpButton.h"

/// The sound and the vibration of a click, as far as the player's settings allow. Every SurpButton ends up here.
void PlayButtonFeedback(const SurpButton& button);
