/*
 * Names each remote setting once, so that the table of defaults and the readers cannot spell a key
 * differently. The text of each constant equals its name, including the case. A new key also needs
 * a row in the table of defaults; without one, a read that finds no fetched value logs an error
 * and gives "0".
 */
#pragma once

/// The keys of the remote configuration. Their defaults are in RemoteConfigManager.cpp.
namespace RemoteKey {

inline constexpr const char* AND_INT = "AND_INT";
// DebugPanel reads this one to set the rewarded unit again when the no-adverts pass is switched
// off.
inline constexpr const char* AND_RV = "AND_RV";
// ApplyRemoteValues copies this and the next three into the shop model as ints.
inline constexpr const char* FREE_BOX = "FREE_BOX";
inline constexpr const char* FREE_GEM = "FREE_GEM";
inline constexpr const char* FREE_BOX_CD = "FREE_BOX_CD";
inline constexpr const char* FREE_GEM_CD = "FREE_GEM_CD";
inline constexpr const char* REDPOINT_SHOP = "REDPOINT_SHOP";
inline constexpr const char* AD_BUTTON_LIGHT = "AD_BUTTON_LIGHT";
inline constexpr const char* MAIL_URL = "MAIL_URL";
inline constexpr const char* INSTER_CD = "INSTER_CD";
inline constexpr const char* AB_TEST = "AB_TEST";
inline constexpr const char* NOAD_POP_TIME = "NOAD_POP_TIME";
inline constexpr const char* ADJUST_REVENUE_PER = "ADJUST_REVENUE_PER";
inline constexpr const char* FIREBASE_REVENUE_PER = "FIREBASE_REVENUE_PER";
inline constexpr const char* AB_TEST_IAP = "AB_TEST_IAP";
inline constexpr const char* ADMOB_REPORT = "ADMOB_REPORT";
inline constexpr const char* UNLOCK_SUPERMARKET_TIME = "UNLOCK_SUPERMARKET_TIME";
inline constexpr const char* UNLOCK_WORKSHOP_TIME = "UNLOCK_WORKSHOP_TIME";
inline constexpr const char* HELICOPTER_OPEN = "HELICOPTER_OPEN";
// Read as text and passed to the player record, as is taichi_v5 below.
inline constexpr const char* app_AdjustEvents = "app_AdjustEvents";
inline constexpr const char* taichi_v5 = "taichi_v5";
// Becomes the free slot count of the supermarket model, 6 by default.
inline constexpr const char* SLOTADNUM = "SLOTADNUM";
inline constexpr const char* app_MixRevenueThreshold = "app_MixRevenueThreshold";
inline constexpr const char* com_VersionId = "com_VersionId";
inline constexpr const char* COUPON_BUBBLE_CD = "COUPON_BUBBLE_CD";
inline constexpr const char* FB_TRACKINGENABLED = "FB_TRACKINGENABLED";
inline constexpr const char* SHOP_IAP_PRODUCTIDS = "SHOP_IAP_PRODUCTIDS";
inline constexpr const char* ACTIVITY_OPEN = "ACTIVITY_OPEN";
inline constexpr const char* ACTIVITY_START_TIME = "ACTIVITY_START_TIME";
inline constexpr const char* ACTIVITY_DURATION = "ACTIVITY_DURATION";
inline constexpr const char* ACTIVITY_END = "ACTIVITY_END";
inline constexpr const char* SPECIAL_ACTIVITYS = "SPECIAL_ACTIVITYS";
inline constexpr const char* REPORTCRASHLYTICS = "REPORTCRASHLYTICS";
inline constexpr const char* REPORTLOGTYPE = "REPORTLOGTYPE";
// Read as a double, while REPORTLOGTYPE above must be a whole number.
inline constexpr const char* REPORTTIMEINTERVAL = "REPORTTIMEINTERVAL";
inline constexpr const char* TOTAL_ADS_REVENUE_THRESHOLD = "TOTAL_ADS_REVENUE_THRESHOLD";
inline constexpr const char* CHECK_NETWORK = "CHECK_NETWORK";

}  // namespace RemoteKey
