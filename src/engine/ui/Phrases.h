#pragma once

#include <string_view>
#include <vector>

/// The pieces of a text that should each stay on one line. Unicode lets Japanese and Korean break between any two
/// letters, which suits a page of prose but cuts a short label in the middle of a word.
/// Empty for a language that needs no such help, and for a text that is not UTF-8.
std::vector<std::string_view> SplitIntoPhrases(std::string_view text, std::string_view language);
