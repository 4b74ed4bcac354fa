/*
 * Collects the keys of displayed texts, the names of languages and managers, and patterns that
 * build further keys. In the arrays the position of an entry carries its meaning, so an insertion
 * in the middle shifts the entries after it. Their sizes are deduced from the initialisers, so the
 * compiler does not report a forgotten entry. Names that end in an underscore take a suffix, and
 * those with numbered placeholders have to be formatted.
 */
#pragma once

#include <array>

/// Text keys, language names and name patterns.
namespace ConstStr {

/// By shop node.
inline constexpr std::array ShopNodeNameKey{
    "ShopPanel_CASH",     "ShopPanel_STAR",   "ShopPanel_DIAMOND",   "ShopPanel_Exquisite", "ShopPanel_CHEST",
    "ShopPanel_VIPCLUB",  "ShopPanel_Coupon", "OfflineManager_Name", "ConstructionPoints",  "ConstructionPoints",
    "ConstructionPoints", "ShopPanel_CASH",   "ShopPanel_CASH"};
// All five entries hold the same key, so each index from 0 to 4 gives the same name; the array
// still sets the limit of the index.
inline constexpr std::array ForkliftNameKey{"Forklift_Pretreatment", "Forklift_Pretreatment", "Forklift_Pretreatment",
                                            "Forklift_Pretreatment", "Forklift_Pretreatment"};
/// By chest kind, as is RewardBoxDesc.
inline constexpr std::array RewardBoxTipTitle{
    "ShopPanel_FreeChestContains",       "ShopPanel_RareChestContains",
    "ShopPanel_EpicChestContains",       "ShopPanel_ADCoupons",
    "ShopPanel_DailyChestsPackage",      "ShopPanel_SuperChestsPackage",
    "ShopPanel_EpicChestsPackage",       "ShopPanel_ConstructionChestContains",
    "ShopPanel_HouseownerChestContains", "ShopPanel_BlueprintChestContains",
    "ShopPanel_EpicChestContains"};
// Has eleven entries, as RewardBoxTipTitle has, and one index must fit both: 9 gives the blueprint
// title and the blueprint description. Entries 2 and 10 hold the same epic key within each array.
inline constexpr std::array RewardBoxDesc{
    "ShopPanel_FreeDesc",          "ShopPanel_RareDesc",         "ShopPanel_EpicDesc",
    "ShopPanel_CouponDesc",        "ShopPanel_DailyChestsTips",  "ShopPanel_NewcomerGiftPackageDesc",
    "ShopPanel_MonthlyChestsDesc", "ShopPanel_ConstructionDesc", "ShopPanel_HouseownerDesc",
    "ShopPanel_BlueprintDesc",     "ShopPanel_EpicDesc"};
inline constexpr const char* DefaultChapterName = "MapPanel_DefaultChapterName";
inline constexpr const char* DefaultChapterDesc = "MapPanel_DefaultChapterDesc";
/// Address, subject.
inline constexpr const char* MailUrl = "mailto:{0}?subject={1}";
inline constexpr std::array InterstitialADDescs{"InterstitialADPanel_Desc1", "InterstitialADPanel_Desc2",
                                                "InterstitialADPanel_Desc3", "InterstitialADPanel_Desc4",
                                                "InterstitialADPanel_Desc5", "InterstitialADPanel_Desc6"};
// Pairs by position with InterstitialADDescs: both have six entries, and index 0 holds the key
// that ends in 1.
inline constexpr std::array InterstitialADRewards{"InterstitialADPanel_Reward1", "InterstitialADPanel_Reward2",
                                                  "InterstitialADPanel_Reward3", "InterstitialADPanel_Reward4",
                                                  "InterstitialADPanel_Reward5", "InterstitialADPanel_Reward6"};
/// Display names by system language number.
inline constexpr std::array LanguageStr{
    "Afrikaans", "አማርኛ",    "Euskara",    "Беларуская мова", "Български",  "Català",    "简体中文",
    "Čeština",   "Dansk",   "Nederlands", "English",         "Eesti",      "Føroyskt",  "Suomi",
    "Français",  "Deutsch", "Ελληνικά",   "Hebrew",          "Magyar",     "Íslenska",  "Bahasa Indonesia",
    "Italiano",  "日本語",  "한국어",     "Latviešu valoda", "Lìgure",     "Norsk",     "Polski",
    "Português", "Română",  "Русский",    "SerboCroatian",   "Slovak",     "Slovenian", "Español",
    "Svenska",   "ไทย",     "Türkçe",     "Українська",      "Tiếng Việt", "简体中文",  "繁體中文",
    "Unknown"};
/// Key prefixes, followed by an id.
inline constexpr const char* SkillDesc = "SkillDesc_";
// The id 63 gives Item_63 here and ItemDesc_63 with the next prefix.
inline constexpr const char* ItemName = "Item_";
inline constexpr const char* ItemDesc = "ItemDesc_";
// The keys count from 1 and the indices from 0, so index 14 gives the last key,
// WorkShopPanel_Title15.
inline constexpr std::array WSTitle{"WorkShopPanel_Title1",  "WorkShopPanel_Title2",  "WorkShopPanel_Title3",
                                    "WorkShopPanel_Title4",  "WorkShopPanel_Title5",  "WorkShopPanel_Title6",
                                    "WorkShopPanel_Title7",  "WorkShopPanel_Title8",  "WorkShopPanel_Title9",
                                    "WorkShopPanel_Title10", "WorkShopPanel_Title11", "WorkShopPanel_Title12",
                                    "WorkShopPanel_Title13", "WorkShopPanel_Title14", "WorkShopPanel_Title15"};
inline constexpr const char* QuellanField = "QuellanField";
/// Filled with a shop id.
inline constexpr const char* ShopPanel = "ShopPanel_{0}";
// The id stands in the middle here, so this cannot be used as a prefix: Gem2 gives
// ShopPanel_Gem2_Desc.
inline constexpr const char* ShopPanel_Desc = "ShopPanel_{0}_Desc";
/// Also the names of the managers' models.
inline constexpr std::array ManagerNames{"John",     "David", "Nancy", "Edward", "Jessica", "Mike",   "Wendy",
                                         "Selena",   "Troy",  "James", "Amanda", "Megan",   "Albert", "Kevin",
                                         "Schowchi", "Chay",  "Venus", "Judy",   "Adam",    "Loge"};

}  // namespace ConstStr
