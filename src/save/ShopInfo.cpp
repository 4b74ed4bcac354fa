#include "save/ShopInfo.h"

#include "data/Const.h"
#include "framework/utils/TimeUtils.h"

void ShopInfo::InitDefault() {
    *this = {};
    lastWatchADFreeChestTime = lastWatchADFreeGemTime = TimeUtils::GetDateTimeStr();
    Coupons = 1;
    ShopId2ProductId = Const::SHOP_IAP_PRODUCTIDS;
}
