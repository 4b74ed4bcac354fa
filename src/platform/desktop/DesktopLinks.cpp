/*
 * Hands an address to xdg-open and returns a shared state that changes once that program has
 * ended, or only records the address. A refused scheme, a failed start and a recorded address all
 * return a state that is already Failed.
 */
#include "platform/desktop/DesktopLinks.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/desktop/Launch.h"

namespace {

std::shared_ptr<platform::LinkOpening> Failed() {
    auto opening = std::make_shared<platform::LinkOpening>();
    opening->state = platform::LinkOpening::Failed;
    return opening;
}

}  // namespace

std::shared_ptr<const platform::LinkOpening> platform::DesktopLinks::Open(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Error(fmt::format("Refused to open {}: not a web or mail address", url));
        return Failed();
    }
    auto opening = std::make_shared<LinkOpening>();
    // The waiter thread holds its own share, so the state outlives whoever stopped looking.
    const bool started = Launch({"xdg-open", url}, [opening](bool succeeded) {
        opening->state = succeeded ? LinkOpening::Opened : LinkOpening::Failed;
    });
    // When the start fails the callback never runs, so the state it holds would not change; the
    // caller gets a finished one instead.
    if (!started) {
        Log::Warning(fmt::format("No program to open {}", url));
        return Failed();
    }
    return opening;
}

std::shared_ptr<const platform::LinkOpening> platform::RecordedLinks::Open(const std::string& url) {
    opened.push_back(url);
    return Failed();
}
