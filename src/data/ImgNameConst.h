/*
 * Turns small numbers and states into sprite names at compile time. A name is either used whole,
 * read from an array by position, or completed by putting a number in place of {0}. Position is
 * what callers depend on, so an entry inserted or removed in the middle changes the picture of
 * those behind it. The starting point differs: some lists want an id minus 1, others keep an empty
 * entry at 0. Array sizes follow from the entries and operator[] checks no bounds, so the caller
 * has to keep the index in range.
 */
#pragma once

#include <array>

/// Names of the sprites that code chooses. "-1" and "" stand for no picture.
namespace ImgNameConst {

// Blue, purple, yellow is also the order of CardQuality, so one index gives matching colours from
// both.
inline constexpr std::array CardToplight{"Machine/card_blue_toplight", "Machine/card_purple_toplight",
                                         "Machine/card_yellow_toplight"};
inline constexpr std::array MissionIcon{"Main/ic_task", "Main/ic_task_money", "Main/ic_task_dem"};
// Entry 0 has no picture, so 1 is red and 2 purple with nothing subtracted. BuffLight has the same
// length and order and has to keep them.
inline constexpr std::array BuffBg{"", "Main/ic_buff_bg_red", "Main/ic_buff_bg_purple"};
// The last name carries no colour, so it can't be built from its BuffBg partner.
inline constexpr std::array BuffLight{"", "Main/ic_buff_bg_light_red", "Main/ic_buff_bg_light"};
/// By prop id minus 1, as is ItemBigIconUrl.
inline constexpr std::array ItemIconUrl{"Common/Money_Normal",         "Common/ic_star_blackborder",
                                        "Common/ic_dem_blackborder",   "Common/ic_coupon",
                                        "Shop/chest_border_free",      "Shop/chest_border_rare",
                                        "Shop/chest_border_epic",      "Common/ic_quellan_01",
                                        "Common/ic_quellan_02",        "Common/ic_quellan_03",
                                        "Common/ic_quellan_04",        "Common/ic_quellan_05",
                                        "Common/ic_quellan_box",       "-1",
                                        "Common/ic_build_blackborder", "-1",
                                        "Shop/chest_border_legendary", "Shop/chest_border_houseowner",
                                        "Shop/chest_border_blueprint"};
// Ends at prop id 16 while ItemIconUrl goes on to 19, so an index has to be checked against this
// list's own size. Prop id 8 reads entry 7, Common/ic_quellan_01. Ids 14 and 16 have no picture,
// written "" here but "-1" in ItemIconUrl, so a test for a missing picture must know both forms.
inline constexpr std::array ItemBigIconUrl{"Shop/cash_02",
                                           "Shop/star_02",
                                           "Shop/dem_02",
                                           "Shop/coupon_02",
                                           "Shop/chest_border_free",
                                           "Shop/chest_border_rare",
                                           "Shop/chest_border_epic",
                                           "Common/ic_quellan_01",
                                           "Common/ic_quellan_02",
                                           "Common/ic_quellan_03",
                                           "Common/ic_quellan_04",
                                           "Common/ic_quellan_05",
                                           "Common/ic_quellan_box",
                                           "",
                                           "Common/ic_build_blackborder",
                                           ""};
/// By ShopItemType minus 1.
inline constexpr std::array ShopItemIconUrl{"Common/Money_Normal",
                                            "Common/ic_star_blackborder",
                                            "Common/ic_dem_blackborder",
                                            "Common/Money_Normal",
                                            "Common/chest_01",
                                            "Common/Money_Normal",
                                            "Common/ic_coupon",
                                            "-1",
                                            "Common/ic_build_blackborder",
                                            "-1",
                                            "-1",
                                            "Common/Money_Pink",
                                            "Common/ic_village_coin"};
// Also the sprite that ShopItemIconUrl holds for type 12.
inline constexpr const char* SpcMoneyIcon = "Common/Money_Pink";
inline constexpr const char* UpgradeTypeBtnImg = "Common/btn_upgrade_green";
inline constexpr const char* EvolveTypeBtnImg = "Common/btn_upgrade_purple";
inline constexpr const char* orderBtnBgGreen = "Common/btn_order_green";
inline constexpr const char* orderBtnBgDis = "Common/btn_order_dis";
// Blue, then purple, from different folders, so neither name can be derived from the other.
inline constexpr std::array OrderTitleBgImg{"Common/title_order_blue", "Order/title_order_purple"};
inline constexpr const char* Reward_gem = "Mission/reward_dem";
inline constexpr const char* Reward_Money = "Mission/reward_money";
// Twelve entries over four sprites: 3 to 6 are the chest title, 2, 7 and 8 the diamond, 1 and 9 to
// 11 the star. The repeats hold their places, and dropping one would shift the titles behind it.
inline constexpr std::array ShopNodeTitleBg{
    "Shop/shop_title_cash",    "Shop/shop_title_star",  "Shop/shop_title_diamond", "Shop/shop_title_chest",
    "Shop/shop_title_chest",   "Shop/shop_title_chest", "Shop/shop_title_chest",   "Shop/shop_title_diamond",
    "Shop/shop_title_diamond", "Shop/shop_title_star",  "Shop/shop_title_star",    "Shop/shop_title_star"};
inline constexpr const char* BtnBgOrange = "Common/btn_order_orange";
inline constexpr const char* BtnBgBlue = "Common/btn_shop_blue";
// LeftRightBtn holds this sprite and the next one too, with the unselected one first. The spelling
// "mananger" is part of the sprite name.
inline constexpr const char* MenuBtnSelect_manager = "Common/mananger_tab_blue";
inline constexpr const char* MenuBtnUnSelect_manager = "Common/mananger_tab_dis";
/// By eMachineType minus 1, as are the next two.
inline constexpr std::array MachineIconAndBg{
    "MachineVechicles/pic_washing_machine_0{0}", "MachineVechicles/pic_slicing_machine_0{0}",
    "MachineVechicles/pic_frying_machine_0{0}", "MachineVechicles/pic_packing_machine_0{0}"};
// The suffix follows the number: 3 in entry 0 gives MachineVechicles/pic_washing_machine_03_dis.
// Keep the entries in step with MachineIconAndBg, since one machine type indexes both.
inline constexpr std::array MachineIconAndBg_dis{
    "MachineVechicles/pic_washing_machine_0{0}_dis", "MachineVechicles/pic_slicing_machine_0{0}_dis",
    "MachineVechicles/pic_frying_machine_0{0}_dis", "MachineVechicles/pic_packing_machine_0{0}_dis"};
// The 0 before the placeholder is fixed text, not padding: 3 gives _03, but 10 would give _010.
inline constexpr std::array MachineIcon{"MachineIcon/washing_machine_0{0}", "MachineIcon/slicing_machine_0{0}",
                                        "MachineIcon/frying_machine_0{0}", "MachineIcon/packing_machine_0{0}"};
// Numbers 1 to 5 give the sprites that ItemIconUrl holds for prop ids 8 to 12: 2 becomes
// Common/ic_quellan_02, which is prop id 9.
inline constexpr const char* QuellanUrl = "Common/ic_quellan_0{0}";
// No leading zero here, unlike QuellanUrl: 3 gives Order/order_blue_3.
inline constexpr const char* OrderIconUrl = "Order/order_blue_{0}";
inline constexpr const char* SeniorOrderIconUrl = "Order/order_purple_{0}";
inline constexpr const char* FieldUrl = "Common/pic_field";
inline constexpr const char* FieldDisUrl = "Common/pic_field_dis";
inline constexpr const char* HarvestIconUrl = "MachineVechicles/pic_vehicles_01";
inline constexpr const char* TransportAddIconUrl = "MachineVechicles/pic_vehicles_03_Add";
inline constexpr const char* CenterMachineIconUrl = "Work/pic_big_machine";
inline constexpr const char* Card_upgrade_green = "ManagerPanel/card_upgrade_green";
inline constexpr const char* Card_upgrade_blue = "ManagerPanel/card_upgrade_blue";
inline constexpr const char* Card_SpeedIcon = "ManagerPanel/ic_speed_blackborder";
// Entry 0 is empty, so the pictures start at 1. Entries 4 and 5 end in an underscore, the form of
// a name that takes a suffix, while the others read as whole names.
inline constexpr std::array eAdvancedModelImg{"",
                                              "ManagerTC/manager_order_star",
                                              "ManagerTC/manager_order_time",
                                              "ManagerTC/manager_order_capacity",
                                              "ManagerTC/manager_order_profit_",
                                              "Main/MachieAccel_",
                                              "ManagerTC/manager_supermarket"};
inline constexpr std::array CardQuality{"ManagerTC/ic_card_blue", "ManagerTC/ic_card_purple",
                                        "ManagerTC/ic_card_yellow"};
// This list, GiftBagBg and GiftBagTitle run in step: entry 0 of each is number 01, so one index
// picks a matching set. A further style needs an entry in all three.
inline constexpr std::array GiftBagLight{"Shop/package_chest_light01", "Shop/package_chest_light02",
                                         "Shop/package_chest_light03"};
inline constexpr std::array GiftBagBg{"Shop/package_bg_01", "Shop/package_bg_02", "Shop/package_bg_03"};
inline constexpr std::array GiftBagTitle{"Shop/package_title_01", "Shop/package_title_02", "Shop/package_title_03"};
inline constexpr const char* ChapterBg_White = "Map/bg_world_white";
inline constexpr const char* ChapterBg_Blue = "Map/bg_world_darkblue";
// Washing, slicing, frying, packing is the order of MachineIconAndBg, so eMachineType minus 1 fits
// here too. These names are whole, with no number to fill in.
inline constexpr std::array MachineCircleIcon{"Map/world_machine_washing", "Map/world_machine_slicing",
                                              "Map/world_machine_frying", "Map/world_machine_packing"};
inline constexpr const char* DefaultCircleIcon = "Map/world_None";
inline constexpr const char* RewardCircleIcon = "Map/world_chest";
// A different sprite from Common/ic_coupon, which ItemIconUrl and AdditionIcon use.
inline constexpr const char* NoadTicketIcon = "Common/ic_couponx1";
inline constexpr const char* AdIcon = "Common/ic_ad";
inline constexpr const char* OrderIcon = "Main/ic_order";
inline constexpr const char* GameIcon = "Supermarket/ic_slot_machine";
// The same sprite stands in ItemIconUrl for prop id 15, in ShopItemIconUrl for type 9 and at the
// end of AdditionIcon, so a new picture has to be entered in each.
inline constexpr const char* PointIcon = "Common/ic_build_blackborder";
inline constexpr const char* DefaultItem = "WorkShop/Item_Default";
// Four entries against the five of AdditionIcon: index 4 is valid only there.
inline constexpr std::array AdditionBuffBg{"WorkShop/addition_green", "WorkShop/addition_orange",
                                           "WorkShop/addition_blue", "WorkShop/addition_purple"};
// Entries 0 to 3 agree with ItemIconUrl for prop ids 1 to 4, but entry 4 is the picture of prop id
// 15, so prop id minus 1 works only up to id 4.
inline constexpr std::array AdditionIcon{"Common/Money_Normal", "Common/ic_star_blackborder",
                                         "Common/ic_dem_blackborder", "Common/ic_coupon",
                                         "Common/ic_build_blackborder"};
// Button and body names both end in the plain number: 2 gives home_helicopter_quellan_2 here and
// pic_helicopter_quellan_2 in the next.
inline constexpr const char* HelicopterBtnIcon = "Helicopter/home_helicopter_quellan_{0}";
inline constexpr const char* HelicopterBodyIcon = "Helicopter/pic_helicopter_quellan_{0}";
// The number goes in the middle: 4 gives RateUs/face_4_star.
inline constexpr const char* RateUsSmile = "RateUs/face_{0}_star";
inline constexpr const char* Star = "RateUs/star";
inline constexpr const char* StarGray = "RateUs/star_grey";
inline constexpr const char* BtnBlue = "RateUs/btn_blue";
inline constexpr const char* BtnOrange = "RateUs/btn_orange";
inline constexpr const char* RewardLight_blue = "Shop/reward_bg";
inline constexpr const char* RewardLight_Gold = "GiftBag/package_chest_light";
inline constexpr std::array SlotStartBtnBg{"RandomBox/btn_spin_red", "SlotMachine/btn_spin_blue"};
inline constexpr const char* NomarlGiftIcon = "GiftBag/package_chest_big";
inline constexpr const char* NewGiftIcon = "Shop/pic_first_package";
// The index is the digit itself, with no 1 taken off: 25 needs entries 2 and 5.
inline constexpr std::array ChristmasRewardNumIcon{
    "ChristmasAreaPanel/num_0", "ChristmasAreaPanel/num_1", "ChristmasAreaPanel/num_2", "ChristmasAreaPanel/num_3",
    "ChristmasAreaPanel/num_4", "ChristmasAreaPanel/num_5", "ChristmasAreaPanel/num_6", "ChristmasAreaPanel/num_7",
    "ChristmasAreaPanel/num_8", "ChristmasAreaPanel/num_9"};
inline constexpr std::array ChristmasRewardBg{"ChristmasAreaPanel/bluebg_chris_reward",
                                              "ChristmasAreaPanel/redbg_chris_reward"};
/// Pairs: locked, open.
inline constexpr std::array ChristmasSmallChest{"SpeicialChapter/ic_gift_wood_chest_dis",
                                                "SpeicialChapter/ic_gift_wood_chest"};
// A bool can serve as the index, as false converts to 0 and true to 1. Swapping the two names
// would show the opposite state.
inline constexpr std::array ChristmasSmallGem{"SpeicialChapter/ic_chris_gift_dem_dis",
                                              "SpeicialChapter/ic_chris_gift_dem"};
inline constexpr std::array ChristmasSmallGift{"SpeicialChapter/ic_chris_last_gift_dis",
                                               "SpeicialChapter/ic_chris_last_gift"};
inline constexpr std::array ChristmasSmallStar{"SpeicialChapter/ic_gift_star_dis", "SpeicialChapter/ic_gift_star"};
// The _dis sprite is at 0 and the coloured one at 1. LeftRightBtn_Christmas keeps that order, so
// one index serves both.
inline constexpr std::array LeftRightBtn{"Common/mananger_tab_dis", "Common/mananger_tab_blue"};
inline constexpr std::array LeftRightBtn_Christmas{"SpeicialChapter/sort_bg_red_dis", "SpeicialChapter/sort_bg_red"};
// Grey at 0; the sprite at 1 comes from another folder and shares no stem with it.
inline constexpr std::array ChristmasEnterBtn{"ChristmasAreaPanel/btn_enter_grey", "Offline/btn_hire_now_big"};
// Chest, cash, dem is an order of its own, so a prop id does not work as the index: ItemIconUrl
// begins with money.
inline constexpr std::array ChristmasGiftReward{"Shop/gift_rarechest", "Shop/gift_cash", "Shop/gift_dem"};
// Six entries over five sprites: the last one repeats, so index 5 is valid and looks the same as
// 4. Index 0 is number 1.
inline constexpr std::array ConstructionIcon{"Construction/ConstructionIcon1", "Construction/ConstructionIcon2",
                                             "Construction/ConstructionIcon3", "Construction/ConstructionIcon4",
                                             "Construction/ConstructionIcon5", "Construction/ConstructionIcon5"};
// Takes the number as it is, unlike the list above: 3 gives Construction/OrderDraw3, and the next
// name adds _small after it.
inline constexpr const char* ConstructionDraw = "Construction/OrderDraw{0}";
inline constexpr const char* ConstructionOrderIconUrl = "Construction/OrderDraw{0}_small";
inline constexpr const char* ConstructionIcon_Manager = "Construction/Construction_big";
// Entry 0 is number 01, so a number counted from 1 needs 1 taken off.
inline constexpr std::array GiftIconName{"Main/chest_pack_01", "Main/chest_pack_02", "Main/chest_pack_03"};

}  // namespace ImgNameConst
