#include "save/ShopInfo.h"

#include <fmt/format.h>

#include <stdexcept>

#include "data/Const.h"
#include "framework/utils/TimeUtils.h"

void ShopInfo::InitDefault() {
    *this = {};
    lastWatchADFreeChestTime = lastWatchADFreeGemTime = TimeUtils::GetDateTimeStr();
    Coupons = 1;
    ShopId2ProductId = Const::SHOP_IAP_PRODUCTIDS;
}

void ShopInfo::Validate() const {
    if (Coupons < 0) throw std::runtime_error(fmt::format("Coupons cannot be {}", Coupons));
}
