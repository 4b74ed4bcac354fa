/*
 * Sends a purchase as "id_money": id 3 at 4.5 gives "3_4.5".
 */
#include "services/analytics/BaseAnalytics.h"

#include <fmt/format.h>

void BaseAnalytics::Purchased(float money, int id) { Event("Purchased", fmt::format("{}_{}", id, money)); }
