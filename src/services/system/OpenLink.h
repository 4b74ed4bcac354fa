#pragma once

#include <string>

/// Hands `url` to the player's own browser or mail program. When nothing takes it, or the program gives up at once,
/// the hint `whenNothingOpens` rises instead, so that it should say where to go by hand.
void OpenLink(const std::string& url, std::string whenNothingOpens);
