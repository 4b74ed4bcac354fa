#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// Starts a program found on the PATH, with no shell in between, and does not wait for it. False when it is missing.
/// `onExit`, if any, hears on another thread whether the program ended with success.
bool Launch(std::vector<std::string> command, std::function<void(bool succeeded)> onExit = {});

}  // namespace platform
