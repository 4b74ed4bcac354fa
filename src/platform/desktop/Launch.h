#pragma once

#include <string>
#include <vector>

namespace platform {

/// Starts a program found on the PATH, with no shell in between, and does not wait for it. False when it is missing.
bool Launch(std::vector<std::string> command);

}  // namespace platform
