/// Reads the lists and numbers that the tables keep inside text cells.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/BigInt.h"

namespace TableText {

/// The tables write an empty value as nothing or as "-1".
inline bool IsNone(std::string_view text) { return text.empty() || text == "-1"; }

/// The pieces between the separators, as views into `text`. An empty value has none.
std::vector<std::string_view> Entries(std::string_view text, char separator);

/// Throws std::invalid_argument for anything but a 32-bit decimal number.
int Int(std::string_view text);
std::vector<int> Ints(std::string_view text, char separator);

/// A big amount. An absent one is 0, so the empty row of a failed lookup still makes a model.
BigInt Amount(std::string_view text);

}  // namespace TableText
