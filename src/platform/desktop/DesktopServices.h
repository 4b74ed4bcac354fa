#pragma once

namespace platform {

/// Whether a person sits in front of the game. Without one, no other program is ever started.
enum class Audience { Player, Nobody };

/// Provides the desktop form of every service that needs no screen of its own, with its files in the data folder.
/// Throws when another game holds that folder.
void ProvideDesktopServices(Audience audience);

}  // namespace platform
