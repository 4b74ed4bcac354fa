#pragma once

#include <vector>

#include "platform/Links.h"

namespace platform {

/// Opens web and mail addresses with the desktop's opener, and nothing else: it would run a file just as gladly.
class DesktopLinks final : public Links {
public:
    void Open(const std::string& url) override;
};

/// Only remembers the addresses, for runs with nobody in front of the screen.
class RecordedLinks final : public Links {
public:
    void Open(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

}  // namespace platform
