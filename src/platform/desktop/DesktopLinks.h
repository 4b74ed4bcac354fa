#pragma once

#include <vector>

#include "platform/Links.h"

namespace platform {

/// Opens web and mail addresses with the desktop's opener, and nothing else: it would run a file just as gladly. It
/// fails when the opener is missing or ends with an error, as it does with no browser or mail program to hand to.
class DesktopLinks final : public Links {
public:
    std::shared_ptr<const LinkOpening> Open(const std::string& url) override;
};

/// Only remembers the addresses, for runs with nobody in front of the screen, and says that nothing opened them.
class RecordedLinks final : public Links {
public:
    std::shared_ptr<const LinkOpening> Open(const std::string& url) override;

    std::vector<std::string> opened;
};

}  // namespace platform
