#include "platform/desktop/DesktopLinks.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/desktop/Launch.h"

void platform::DesktopLinks::Open(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Error(fmt::format("Refused to open {}: not a web or mail address", url));
    } else if (!Launch({"xdg-open", url})) {
        Log::Warning(fmt::format("No program to open {}", url));
    }
}
