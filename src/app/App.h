#pragma once

#include "platform/desktop/DesktopServices.h"

namespace App {

/// Provides the outside services and begins loading the boot scene; stepping the Loop does the rest.
/// Throws when another game holds the data folder.
void Start(platform::Audience audience);

/// The first half of Start: the services are ready for `Mgr::Init`, and no scene is loaded.
void ProvideServices(platform::Audience audience);

}  // namespace App
