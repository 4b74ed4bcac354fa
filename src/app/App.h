#pragma once

#include "platform/desktop/DesktopServices.h"

namespace App {

/// Provides the outside services and begins loading the boot scene; stepping the Loop does the rest.
/// Throws when another game holds the data folder.
void Start(platform::Audience audience);

}  // namespace App
