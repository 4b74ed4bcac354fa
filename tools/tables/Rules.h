/// What the game's code takes for granted about the rows, and every reference between them.
#pragma once

#include "Sheets.h"

namespace tables {

/// Adds a fault to `sheets` for each rule that a row or a table breaks.
void CheckRules(Sheets& sheets);

}  // namespace tables
