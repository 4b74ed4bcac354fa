#pragma once

#include "platform/StartOutcome.h"

/// Whether the player has yet to say if the cloud holds a game of theirs.
///
/// While the question is open the local records may be a new game beside a real cloud copy, so
/// nothing uploads them unasked and every signed-in start asks again.
namespace OldUserQuestion {

bool IsOpen();
/// Whether the question was open when `copy` was kept: the records that it holds may then be a new game's.
bool WasOpenIn(platform::SaveCopy copy);

// Each flushes the preferences.
void Open();
void Close();

}  // namespace OldUserQuestion
