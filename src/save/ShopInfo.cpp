/*
 * Sets up the shop record of a new game and refuses one with a negative count.
 */
#include "save/ShopInfo.h"

#include <fmt/format.h>

#include <stdexcept>

#include "data/Const.h"
#include "framework/utils/TimeUtils.h"
#include "save/RecordChecks.h"

void ShopInfo::InitDefault() {
    *this = {};
    // Both times get the same text, from one reading of the clock.
    lastWatchADFreeChestTime = lastWatchADFreeGemTime = TimeUtils::GetDateTimeStr();
    Coupons = 1;
    ShopId2ProductId = Const::SHOP_IAP_PRODUCTIDS;
}

void ShopInfo::Validate() const {
    record_checks::CheckCounts({{"Coupons", Coupons},
                                {"watchADFreeChestToday", watchADFreeChestToday},
                                {"watchADFreeGemToday", watchADFreeGemToday}});
}
