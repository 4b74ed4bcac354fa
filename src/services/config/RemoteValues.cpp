/*
 * Pushes the current remote settings into static fields, the shop, the player record and the
 * supermarket model, then refreshes what depends on them. It copies, so a value that changes later
 * has no effect here until this is called again. A number that cannot be parsed throws out of the
 * function, which leaves the lines before it applied and the rest not.
 */
#include "services/config/RemoteValues.h"

#include "data/DicStatic.h"
#include "features/supermarket/model/SuperMarketModel.h"
#include "framework/services/AppStatic.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "services/config/RemoteConfigManager.h"
#include "shop/model/ShopModel.h"

void ApplyRemoteValues(const IRemoteConfigManager& remote) {
    using namespace RemoteKey;
    // Reads 64 bits and narrows to int, so the configured number must fit an int.
    const auto whole = [&remote](const char* key) { return static_cast<int>(remote.GetLongValue(key)); };

    DataStatic::AB_TEST_IAP = remote.GetLongValue(AB_TEST_IAP);
    DataStatic::SuperMarketUnlockTime = whole(UNLOCK_SUPERMARKET_TIME);
    DataStatic::WorkShopUnlockTime = whole(UNLOCK_WORKSHOP_TIME);
    AppStatic::ADJUST_REVENUE_PER = remote.GetDoubleValue(ADJUST_REVENUE_PER);
    AppStatic::FIREBASE_REVENUE_PER = remote.GetDoubleValue(FIREBASE_REVENUE_PER);

    ShopModel& shop = *DataStatic::shop;
    shop.SetShopId2ProductIdStr(remote.GetStringValue(SHOP_IAP_PRODUCTIDS));
    shop.SetFreeBox(whole(FREE_BOX));
    shop.SetFreeGem(whole(FREE_GEM));
    shop.SetFreeBoxCD(whole(FREE_BOX_CD));
    shop.SetFreeGemCD(whole(FREE_GEM_CD));
    shop.SetCouponBubbleCD(whole(COUPON_BUBBLE_CD));

    DataStatic::playerRecord->UpdateAdjustToken(remote.GetStringValue(app_AdjustEvents));
    DataStatic::playerRecord->UpdateRevenueReportsName(remote.GetStringValue(taichi_v5));
    DataStatic::player->SMModel()->SetFreeSlot(whole(SLOTADNUM));

    DataStatic::ReportCrashlytics = remote.GetBoolValue(REPORTCRASHLYTICS);
    DataStatic::ReportTimeInterval = remote.GetDoubleValue(REPORTTIMEINTERVAL);
    DataStatic::ReportLogType = whole(REPORTLOGTYPE);

    // These two updates come last, when all the values above are in place.
    DicStatic::RemoteUpdate();
    DataStatic::player->UpdateMachineModel();
}
