#pragma once

#include "player/PropTypes.h"

/// Everything that several chests held, as the summary lists it: all money, all order coins, each blueprint piece by
/// itself, then each manager's cards, the rarest first.
PropList SummariseChests(const PropList& rewards);
