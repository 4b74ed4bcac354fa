#pragma once

/// Whether the player has yet to say if the cloud holds a game of theirs.
///
/// While the question is open the local records may be a new game beside a real cloud copy, so
/// nothing uploads them unasked and every signed-in start asks again.
namespace OldUserQuestion {

bool IsOpen();
bool WasOpenInGoodCopy();

// Each flushes the preferences.
void Open();
void Close();

}  // namespace OldUserQuestion
