/// The guide ids that the game tests before it opens a feature. Saves hold them, so they never change.
/// content/tables/Guide.csv has every step.
#pragma once

namespace GuideId {

// Steps, each passed when its lesson is done.
inline constexpr int FirstField = 5;
inline constexpr int FirstTruck = 8;
inline constexpr int VehiclesTab = 12;
inline constexpr int FirstForklift = 13;
inline constexpr int WatchForklift = 14;
inline constexpr int WasherUpgrade = 17;
inline constexpr int BuildSlicer = 19;
inline constexpr int CasesPerTruck = 22;
inline constexpr int VipVisitor = 25;
inline constexpr int FirstOrderClaim = 28;
inline constexpr int FirstManagerCard = 30;
inline constexpr int FirstManager = 31;  ///< The core gate: most features wait for it.
inline constexpr int SecondChapter = 36;
inline constexpr int WarehouseIntro = 37;
inline constexpr int WatchFirstOrder = 38;
inline constexpr int ShopButton = 39;
inline constexpr int FirstChest = 40;
inline constexpr int UnlockSupermarket = 45;
inline constexpr int BuildSupermarket = 46;
inline constexpr int OpenSupermarket = 48;
inline constexpr int SupermarketCapacity = 49;
inline constexpr int SupermarketBonus = 50;
inline constexpr int SupermarketStock = 51;
inline constexpr int SupermarketCollect = 54;
inline constexpr int SupermarketSale = 55;
inline constexpr int ShowManagerButton = 57;
inline constexpr int UnlockWorkshop = 58;
inline constexpr int BuildWorkshop = 59;
inline constexpr int OpenWorkshop = 61;
inline constexpr int WorkshopIntro = 62;
inline constexpr int WorkshopOffers = 63;
inline constexpr int SpecialOffer = 64;
inline constexpr int TakeFreeBox = 65;

/// The lessons of a new factory, taken again when the player moves on before they have met their managers.
inline constexpr int kRetakenInANewChapter[] = {41, 42, 43, 44, ShowManagerButton, 56};
inline constexpr int SpinBox = 66;
inline constexpr int CollectBox = 67;
inline constexpr int TapConstructionSite = 68;
inline constexpr int BuildYard = 69;
inline constexpr int YardFirstStageDone = 71;
inline constexpr int YardSecondStage = 72;
inline constexpr int YardOpened = 73;
inline constexpr int YardMaterials = 74;
inline constexpr int AcceptHouseOrder = 75;
inline constexpr int CloseYard = 76;
inline constexpr int OpenVillageOrders = 77;
inline constexpr int AcceptConstructionOrder = 78;
inline constexpr int AcceptOrder = 79;
inline constexpr int TravelToVillage = 80;
inline constexpr int UnlockHouse = 81;
inline constexpr int CollectHouseIncome = 83;
inline constexpr int UpgradeHouse = 85;
inline constexpr int OpenVillageShop = 87;
inline constexpr int BuyOwnerChest = 88;
inline constexpr int HireVillageManager = 90;
inline constexpr int VillageManagerCard = 95;

// Flags, which code passes and nothing shows.
inline constexpr int ConstructionSite = 9990;
inline constexpr int OrderDelivered = 9993;
inline constexpr int ChestOpened = 9994;
inline constexpr int ChapterAffordable = 9995;
inline constexpr int TruckBought = 9996;
inline constexpr int OrdersLearnt = 9997;  ///< Opens the shop and the managers.
inline constexpr int WarehouseReached = 9998;
inline constexpr int Everything = 9999;

}  // namespace GuideId
