/*
 * Holds compile-time values for the rest of the game: prop and shop ids, time limits, the layout
 * and rows of the chest table, event names and default settings. Several entries only work
 * together: prop ids return as the first half of prop texts, shop ids return as keys in
 * SHOP_IAP_PRODUCTIDS, and the TBox indices address TBoxSoulParams. The compiler does not check
 * these links, so a change on one side has to be made by hand on the other. The single texts are
 * plain char pointers, so comparing two of them with == compares addresses, not letters.
 */
#pragma once

#include <array>
#include <cstdint>

/// The game's fixed numbers and names. Times are in seconds. Saves, tables, remote configuration
/// and analytics all rely on the ids and names here, so they never change.
namespace Const {

// Screen and framework.
inline constexpr int APP_WIDTH = 1080;
inline constexpr int APP_HEIGHT = 1920;
inline constexpr int UITYPE = 1;
inline constexpr int UIMATCH = 0;
inline constexpr int MAX_LOAD = 2;
inline constexpr const char* APP_NAME = "";

// Prop ids.
inline constexpr int Money = 1;
inline constexpr int Star = 2;  ///< Order coins.
inline constexpr int Gem = 3;
inline constexpr int Coupon = 4;
inline constexpr int FreeChest = 5;
inline constexpr int RareChest = 6;
inline constexpr int EpicChest = 7;
inline constexpr int UnWashed = 8;
inline constexpr int Washed = 9;
inline constexpr int Cutted = 10;
inline constexpr int Fried = 11;
inline constexpr int Packed = 12;
inline constexpr int BoxQuellan = 13;
// The ids are not contiguous: 14 has no name here and the next prop after 15 is 63, so they do not
// suit a counting loop or a dense array index.
inline constexpr int ConstructionPoints = 15;
inline constexpr int VillageCoin = 63;
inline constexpr int Starch = 64;
inline constexpr int Paint = 65;
inline constexpr int Board = 66;
inline constexpr int Honor = 71;
inline constexpr int Exp = 136;
inline constexpr int ShopItemHouseBox = 33;  ///< A shop row, not a prop.

// Shop ids and store products.
inline constexpr const char* Gem2ShopId = "Gem2";
// The same id under a second name; both constants have to keep the same text.
inline constexpr const char* ShopId_Gem2 = "Gem2";
inline constexpr const char* Gem3ShopId = "Gem3";
inline constexpr const char* Gem4ShopId = "Gem4";
inline constexpr const char* Gem6ShopId = "Gem6";
// The capital L in the middle is part of the id: SHOP_IAP_PRODUCTIDS spells its row the same way,
// and an exact text comparison tells the two spellings apart.
inline constexpr const char* OfflineManShopId = "OffLineManager";
// The three chest ids have no row in SHOP_IAP_PRODUCTIDS, so that table yields no store product
// for them. The same holds for ActivityGift, Hammer1 and Hammer2.
inline constexpr const char* ShopId_FreeChest = "FreeChest";
inline constexpr const char* ShopId_RareChest = "RareChest";
inline constexpr const char* ShopId_EpicChest = "EpicChest";
inline constexpr const char* ShopId_Hammer2 = "Hammer2";
inline constexpr const char* ShopId_Coupon2 = "Coupon2";
inline constexpr const char* ActivityGift = "ActivityGift";
// These three product ids are repeated in SHOP_IAP_PRODUCTIDS under PiggyBankOpen,
// PiggyBankUpgrade and PiggyBankSecondUpgrade, so both places must change together. Opening has
// type 1 there and can be bought only once; both upgrades have type 0.
inline constexpr const char* ProductId_PiggyBankOpen = "trelvik.piggyopen";
inline constexpr const char* ProductId_PiggyBankUpgrade = "trelvik.firstupgrade";
inline constexpr const char* ProductId_PiggyBankSecondUpgrade = "trelvik.secondupgrade";
inline constexpr int DIAMOND_COLLECTION_MAX_LEVEL = 3;
// That is 48 hours: 172800 / 3600.
inline constexpr int NewGiftEndTime = 172800;  ///< How long after the install the newcomer gift is sold.
inline constexpr const char* VipAdShopId = "VIPClub";
inline constexpr const char* NewcomerGiftShopId = "NewcomerGiftPackage";
inline constexpr const char* ShopId_Hammer1 = "Hammer1";

// Shop and slot machine defaults.
inline constexpr int DEFAULT_FREE_NUM_BOX = 5;
inline constexpr int DEFAULT_FREE_NUM_GEM = 5;
// One minute here, five for FREE_CD_GEM and two for FREE_CD_SLOT; COUPON_BUBBLE_CD below is
// twenty. FREE_NUM_SLOT, which stands among them, is a count and not a time.
inline constexpr int FREE_CD_BOX = 60;
inline constexpr int FREE_CD_GEM = 300;
inline constexpr int FREE_CD_SLOT = 120;
inline constexpr int FREE_NUM_SLOT = 6;
inline constexpr int COUPON_BUBBLE_CD = 1200;
inline constexpr int REDPOINT_SHOP = 1;

// Reward visitors and adverts.
inline constexpr int FreeMoneyCD = 60;
inline constexpr int RefreshVipCD = 30;
inline constexpr int VipCD = 60;
inline constexpr int VipCDThreshold = 0;
inline constexpr int VipNoADCD = 300;
inline constexpr int VipMoneyMin = 1000;
inline constexpr float VipMoneyPer = 5.0f;
inline constexpr float FreeMoneyPer_Normal = 4.5f;
inline constexpr float FreeMoneyPer_NoAD = 2.0f;
inline constexpr float DaocaorenMoneyPer = 4.5f;  ///< The scarecrow.
inline constexpr float HelicopterCargoPer = 0.156f;
// Fixed at compile time, so a branch that requires this flag cannot run until the constant is
// changed and the files that include it are rebuilt.
inline constexpr bool HELICOPTER_OPEN = false;
inline constexpr int INSTER_CD = -1;
inline constexpr int NOAD_POP_TIME = 0;
inline constexpr int AD_BUTTON_LIGHT = 0;

// Factory floor and offline earnings.
inline constexpr int MaxProducedQuellanNum = 50;  ///< Chests hold back manager 11 until this many cases.
inline constexpr int MaxSoldQuellanNum = 30;      ///< Manager 12.
inline constexpr int MaxOrderFinishedNum = 5;     ///< Manager 13.
inline constexpr int WareHousePropBase = 3;
inline constexpr int INIT_WAREHOUSE_CAPACITY = 36;
inline constexpr int HarvesterIncomeMaxLv = 20;
inline constexpr int FirstIncomeLv = 1;  ///< Of a new factory's harvesters and centre machine.
inline constexpr int UnlockMachineLv = 25;
inline constexpr int GuideMachineId = 2;
inline constexpr int WashMachine2Id = 1;
inline constexpr int CenterMachine = 12;  ///< Reserved: no machine row has this id.
inline constexpr int CenterMachineProductionTime = 17;
inline constexpr int MACHINE_MESH_LV_GAP = 25;
inline constexpr int MAX_MACHINE_MESH_LV = 2;
inline constexpr int MIN_INIT_MACHINE_QUELLANS = 3;
inline constexpr int LINE1_ID = 1;
inline constexpr int LINE2_ID = 2;
inline constexpr int LINE3_ID = 3;
inline constexpr float ANIM_NORMAL_SPEED = 1.0f;
inline constexpr float AGENT_NORMAL_SPEED = 4.0f;
inline constexpr int MANAGER_MAX_LEVEL = 10;
inline constexpr int StarOrderGuideIncome = 750;
inline constexpr int StarOrderGuidePropNum = 3;
inline constexpr float OffLineMoneyPer = 0.05f;
// In hours, unlike the times in seconds elsewhere in this header: 10 hours are 36000 s, and the 2
// hours below are 7200 s. Multiply by 3600 before combining either with a time in seconds.
inline constexpr float HAS_OFFLINE_MANAGER_REWARD_HOURS = 10.0f;
inline constexpr float DONT_HAS_OFFLINE_MANAGER_REWARD_HOURS = 2.0f;
inline constexpr int ReportGameTimeThreshold = 300;

// Supermarket and workshop.
inline constexpr int UnlockSupermarketTime = 28800;
inline constexpr int UnlockWorkShopTime = 7200;
inline constexpr int SupermarketAcceptTime = 1800;
inline constexpr int WSAcceptTime = 1800;
inline constexpr int SupermarketBonueBaseNum = 50;
inline constexpr int SupermarketManagerId = 19;
inline constexpr float BonusProduceTime = 600.0f;
inline constexpr int UnlockSupermarkNeedMachineId = 3;
inline constexpr int UnlockWorkShopNeedMachineId = 4;
inline constexpr int SupermarketUnlockCost = 10;
inline constexpr int WorkShopUnlockCost = 10;
inline constexpr int UnlockCostMax = 150;
// 57600 / 3600 = 16 hours, not a whole day: a wait begun at 08:00 ends at midnight.
inline constexpr int WorkShopRefreshTime = 57600;
inline constexpr int WorkShopShowItemCount = 4;
inline constexpr const char* WSItemSkilUpgrade = "2:50";  ///< A cost text.
inline constexpr float WSDiscount = 0.5f;

// Village and construction.
inline constexpr int VillageChapter1 = 0;
inline constexpr int VillageOrderMaxNum = 3;
inline constexpr float VilageOrderMoneyRandom = 0.1f;
inline constexpr int VilageOrderId = 99;
inline constexpr int VillageMaxStage = 2;
inline constexpr int AcceptTime = 900;
inline constexpr int ConstructionOrderSkipMin = 5;
inline constexpr int ConstructionSkipMin = 15;
inline constexpr int MaxConstructionOrderStage = 4;
inline constexpr int ConstructionOrderGemSkip = 20;
inline constexpr int MaxBrashNum = 9;
inline constexpr int MaxVillageGrade = 5;
inline constexpr int BlueprintMaxLv = 10;
inline constexpr int PropExp = 1;
inline constexpr int GuideStarchNum = 20;
// Id, underscore, amount: 63 is VillageCoin, so this stands for 4000 of them.
inline constexpr const char* GuideVillageCoin = "63_4000";  ///< A prop text.

// Columns and rows of TBoxSoulParams.
inline constexpr int TBoxToolIndex = 0;
inline constexpr int TBoxSoulNumIndex = 1;
inline constexpr int TBoxMoneyPerIndex = 3;
inline constexpr int TBoxStarNumIndex = 4;
inline constexpr int TBoxBlueNumIndex = 6;
// A row, though it has the same value as the column TBoxBlueNumIndex. TBoxSoulParams[6] starts
// with pool 7 and ends with 3 and 5, so it gives no cards, money or order coins, only 3 to 5
// blueprint pieces. Rows 6 to 11 differ only in the pool, which is the row number plus one.
inline constexpr int TBoxBlue_VHouse1 = 6;
inline constexpr int TBoxBlue_VHouse2 = 7;
inline constexpr int TBoxBlue_VHouse3 = 8;
inline constexpr int TBoxBlue_VHouse4 = 9;
inline constexpr int TBoxBlue_VHouse5 = 10;
inline constexpr int TBoxBlue_VHouse6 = 11;
inline constexpr int BoxMaxSoulNum = 3;

// Activities.
inline constexpr bool ACTIVITY_OPEN = true;
// The text names no time zone, so the moment it means depends on how it is read. The day has one
// digit, which a parser that insists on two would refuse.
inline constexpr const char* ACTIVITY_START_TIME = "2022/12/2 00:00:00";
// Five days: 432000 / 86400.
inline constexpr int ACTIVITY_DURATION = 432000;
inline constexpr bool ACTIVITY_END = false;
inline constexpr const char* SPECIAL_ACTIVITYS = "";
// A float holds every whole number exactly only up to 16777216, which is about 194 days in
// seconds. Sums of seconds beyond that may be rounded when they are worked out in float.
inline constexpr float DaySec = 86400.0f;

// Analytics events.
inline constexpr const char* AD_TOTALAD = "RV_ALL";
inline constexpr const char* AD_TOTALAD_ACT = "RV_ALL_ACT";
// Placeholders are numbered from zero. The two names that end in _ACT_ have none, so formatting
// adds nothing to them and a suffix has to be appended instead.
inline constexpr const char* RV_S = "RV_S_{0}";
inline constexpr const char* RV_S_ACT = "RV_S_ACT_";
inline constexpr const char* RV_LOADSUC = "RV_LOADSUC";
inline constexpr const char* RV_FAILED = "RV_FAILED";
inline constexpr const char* RV_CLOSE = "RV_CLOSE";
inline constexpr const char* IV_FAILED = "IV_FAILED";
inline constexpr const char* RV_CLICK = "RV_CLICK";
inline constexpr const char* RV_G = "RV_G_{0}";
inline constexpr const char* RV_G_ACT = "RV_G_ACT_";
inline constexpr const char* IV_S = "IV_S";
inline constexpr const char* IV_G = "IV_G";
// Takes two values, in this order: 3 and 7 give RV_D3_7.
inline constexpr const char* RV_D = "RV_D{0}_{1}";
inline constexpr const char* I_S = "I_S";
inline constexpr const char* I_D = "I_D{0}_{1}";
inline constexpr const char* I_ALL = "I_ALL";
inline constexpr const char* IAP_S = "IAP_S_{0}";
inline constexpr const char* IAP_G = "IAP_G_{0}_{1}";
inline constexpr const char* LVL_ITEM = "LVL_{0}_{1}_{2}";
inline constexpr const char* STEP = "STEP_Tutorial_{0}";
inline constexpr const char* CH_STAR = "CH_{0}_Start";
inline constexpr const char* CH_PASS = "CH_{0}_Pass";
inline constexpr const char* OPEN_D_ = "OPEN{0}_D{1}";
inline constexpr const char* GET_ORDER = "GET_ORDER";
inline constexpr const char* COMPLETER_ORDER = "COMPLETER_ORDER";
inline constexpr const char* GET_MaterialOrder = "GET_MaterialOrder";
inline constexpr const char* COMPLETER_MaterialOrder = "COMPLETER_MaterialOrder";
inline constexpr const char* ADVIVE = "ADVICE";
inline constexpr const char* AUTO_PRELOAD_REWARDAD = "AUTO_PRELOAD_REWARDAD";
inline constexpr const char* AUTO_PRELOAD_INSTERSTITIAL = "AUTO_PRELOAD_INSTERSTITIAL";
inline constexpr const char* RefreshWSItems = "RefreshWSItems";
inline constexpr const char* DM_T_OfflineReward = "DM_T_OfflineReward";
inline constexpr const char* DM_T_NewOrder = "DM_T_NewOrder";
inline constexpr const char* DM_T_Slot = "DM_T_Slot";
inline constexpr const char* DM_T_WorkShop_SkipAll = "DM_T_WorkShop_SkipAll";
inline constexpr const char* DM_T_WorkShop_ListRefresh = "DM_T_WorkShop_ListRefresh";
inline constexpr const char* DM_T_WorkShop_Construction = "DM_T_WorkShop_Construction";
inline constexpr const char* DM_T_Manager_NoResource = "DM_T_Manager_NoResource";
inline constexpr const char* DM_T_NewVillageOrder = "DM_T_NewVillagerOrder";
inline constexpr const char* Out_Slot_Gem_01 = "Out_Slot_Gem_01";
inline constexpr const char* Out_Slot_Gem_02 = "Out_Slot_Gem_02";
inline constexpr const char* Out_Slot_Cash_01 = "Out_Slot_Cash_01";
inline constexpr const char* Out_Slot_Cash_02 = "Out_Slot_Cash_02";
inline constexpr const char* Out_Slot_ConstructionPoints_01 = "Out_Slot_ConstructionPoints_01";
inline constexpr const char* Out_Slot_ConstructionPoints_02 = "Out_Slot_ConstructionPoints_02";
// From here on come general forms that can also produce names listed above: DM_T filled with Slot
// gives DM_T_Slot, and COMPLETER or GET filled with ORDER gives COMPLETER_ORDER or GET_ORDER.
// Changing one of those texts means checking both places.
inline constexpr const char* ACTIVITY = "Act_{0}";
inline constexpr const char* COMPLETER = "COMPLETER_{0}";
inline constexpr const char* GET = "GET_{0}";
inline constexpr const char* DM_T = "DM_T_{0}";
inline constexpr const char* Unlock = "Unlock_{0}";
inline constexpr const char* LVL = "LVL_{0}";

// Local notifications.
inline constexpr const char* Push_SM = "Push_SM";
inline constexpr const char* Push_SMBonus = "Push_SMBonus";
inline constexpr const char* Push_SMStock = "Push_SMStock";
inline constexpr const char* Push_Offline = "Push_Offline";
inline constexpr const char* Push_DR = "Push_DR";
// The text has a small n after the underscore, unlike the constant's name, and an exact lookup by
// text has to use the small one.
inline constexpr const char* Push_Normal = "Push_normal";
inline constexpr const char* Push_WS = "Push_WS";
inline constexpr const char* Push_WSItems = "Push_WSItems";
inline constexpr const char* Push_WSRefresh = "Push_WSRefresh";
inline constexpr const char* Push_Order = "Push_Order";

// Revenue reporting.
inline constexpr const char* qz_ad_impression = "qz_ad_impression";
inline constexpr const char* qz_revenue = "qz_revenue";
inline constexpr const char* in_app_purchase = "in_app_purchase";
inline constexpr const char* in_app_purchase_clone = "in_app_purchase_clone";
inline constexpr const char* Total_Ads_Revenue_001 = "Total_Ads_Revenue_001";
inline constexpr const char* mix_revenue = "mix_revenue";
inline constexpr const char* total_ads_revenue_threshold = "total_ads_revenue_threshold";
inline constexpr const char* FirstOpen = "qz_first_open";
inline constexpr const char* QzInAppPurchaseReporter = "QzInAppPurchaseReporter";
inline constexpr const char* InAppPurchaseReporter = "InAppPurchaseReporter";
inline constexpr const char* QzRevenueReporter = "QzRevenueReporter";
inline constexpr const char* TAICHIV5_Name = "thresholds";
inline constexpr const char* TAICHIV5_KeyId = "threshold";
inline constexpr const char* TAICHIV5_KeyEventName = "event_name";
inline constexpr const char* TAICHIV5 = "";
inline constexpr const char* APPADJUSTEVENTS = "";
inline constexpr int app_MixRevenueThreshold = 1;
inline constexpr float TOTAL_ADS_REVENUE_THRESHOLD = 0.01f;
inline constexpr float ADJUST_REVENUE_PER = 0.85f;
inline constexpr float FIREBASE_REVENUE_PER = 1.0f;

// Defaults of remote configuration.
inline constexpr int AB_TEST = 1;
inline constexpr std::int64_t AB_TEST_IAP = 1;
inline constexpr bool ADMOB_REPORT = false;
inline constexpr bool FB_TRACKINGENABLED = true;
inline constexpr bool REPORTCRASHLYTICS = false;
inline constexpr int REPORTLOGTYPE = 4;
inline constexpr float REPORTTIMEINTERVAL = 120.0f;
inline constexpr bool CHECK_NETWORK = true;

/// The store product behind each shop id. Type 1 can be bought only once.
inline constexpr const char* SHOP_IAP_PRODUCTIDS =
    R"({"products":[)"
    R"({"shopId":"VIPClub","productId":"trelvik.vipclub","type":1},)"
    R"({"shopId":"DailyChestsPackage","productId":"trelvik.giftbagdaily","type":0},)"
    R"({"shopId":"WeeklyChestsPackage","productId":"trelvik.giftbagweek","type":0},)"
    R"({"shopId":"MonthlyChestsPackage","productId":"trelvik.giftbagmonthly","type":0},)"
    R"({"shopId":"NewcomerGiftPackage","productId":"trelvik.newgiftbag","type":1},)"
    R"({"shopId":"Coupon1","productId":"trelvik.noadtickets15","type":0},)"
    R"({"shopId":"Coupon2","productId":"trelvik.noadtickets30","type":0},)"
    R"({"shopId":"Coupon3","productId":"trelvik.noadtickets70","type":0},)"
    R"({"shopId":"Gem2","productId":"trelvik.gem2","type":0},)"
    R"({"shopId":"Gem3","productId":"trelvik.gem3","type":0},)"
    R"({"shopId":"Gem4","productId":"trelvik.gem4","type":0},)"
    R"({"shopId":"Gem5","productId":"trelvik.gem5","type":0},)"
    R"({"shopId":"Gem6","productId":"trelvik.gem6","type":0},)"
    R"({"shopId":"Star1","productId":"trelvik.star1","type":0},)"
    R"({"shopId":"Star2","productId":"trelvik.star2","type":0},)"
    R"({"shopId":"Star3","productId":"trelvik.star3","type":0},)"
    R"({"shopId":"OffLineManager","productId":"trelvik.offlineman","type":1},)"
    R"({"shopId":"ChristmasGiftPackage","productId":"trelvik.christmasgiftbag","type":1},)"
    R"({"shopId":"PiggyBankOpen","productId":"trelvik.piggyopen","type":1},)"
    R"({"shopId":"PiggyBankUpgrade","productId":"trelvik.firstupgrade","type":0},)"
    R"({"shopId":"PiggyBankSecondUpgrade","productId":"trelvik.secondupgrade","type":0}]})";

/// A row for each chest type: pool, least and most cards, money factor, least and most order
/// coins, least and most blueprint pieces.
inline constexpr std::array<std::array<int, 8>, 12> TBoxSoulParams{{
    {1, 2, 4, 2, 7, 10, 0, 0},
    {2, 2, 4, 2, 7, 10, 0, 0},
    {2, 3, 8, 3, 14, 20, 0, 0},
    {4, 6, 14, 5, 42, 60, 0, 0},
    {6, 2, 4, 3, 14, 20, 0, 0},
    {5, 2, 4, 0, 0, 0, 0, 0},
    {7, 0, 0, 0, 0, 0, 3, 5},
    {8, 0, 0, 0, 0, 0, 3, 5},
    {9, 0, 0, 0, 0, 0, 3, 5},
    {10, 0, 0, 0, 0, 0, 3, 5},
    {11, 0, 0, 0, 0, 0, 3, 5},
    {12, 0, 0, 0, 0, 0, 3, 5},
}};

// Prop texts joined by commas: 64_80 is 80 of Starch, 65_40 is 40 of Paint and 66_40 is 40 of
// Board.
inline constexpr const char* ConstructionCapacityStr = "64_80,65_40,66_40";
// Prop texts again: 10 of Money, then 35 of ConstructionPoints. The literals differ in length but
// decay to pointers, which is why one element type can be deduced for the array.
inline constexpr std::array VillageUnlockCost{"1_10", "15_35"};
// Half an hour and one hour, in as many entries as VillageUnlockCost has.
inline constexpr std::array VillageUnlockTime{1800, 3600};

}  // namespace Const
