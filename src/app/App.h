#pragma once

#include "platform/desktop/DesktopServices.h"

namespace App {

/// Provides the outside services and begins loading the boot scene; `Step` does the rest.
/// Throws when another game holds the data folder.
void Start(platform::Audience audience);

/// Runs one frame as one transaction: when anything in it saves, the whole game is stored as it stands at its end.
void Step(float realSeconds);

/// The first half of Start: the services are ready for `Mgr::Init`, and no scene is loaded.
void ProvideServices(platform::Audience audience);

}  // namespace App
