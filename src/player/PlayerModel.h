#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Kinds.h"
#include "factory/model/CostRes.h"
#include "factory/model/ModelList.h"
#include "player/PropTypes.h"

class AchievementModel;
class ChapterModel;
class ConstructionModel;
class DiamondCollectionModel;
class ItemModel;
class MachineModel;
class ManagerModel;
class MissionModel;
class OrderModel;
class ShopItemInfo;
class SpecialActivityModel;
class SuperMarketModel;
class VillageHouseModel;
class WorkShopModel;
enum class AchievementType;
enum class eManagerType;
enum class SkillType;
enum class SpecialActivityID;
struct BuffInfo;
struct ManagerSellModel;
struct MissionInfo;
struct PlayerInfo;
struct PropInfo;
struct RotationActivityInfo;
namespace platform {
struct Achievement;
}

/// Everything the player owns, over the PlayerInfo record: `DataStatic::player`. Every grant, payment and purchase
/// goes through here.
///
/// An operation marked "saves" writes the record at once; every other change waits for the autosave. Lists are handed
/// out as copies of shared models, so a listener may change them while a caller walks one. Each section below has a
/// source file of its own.
class PlayerModel {
public:
    // ---- The record and the chapters (PlayerModel.cpp)

    /// Brings the record up to date with the tables and builds the models over it.
    static std::shared_ptr<PlayerModel> GetPlayer(std::shared_ptr<PlayerInfo> info);
    void Save() const;
    /// Makes the chapter models anew, after the tables have changed.
    void UpdateMachineModel();

    /// The chapter being played, of any type: the unlocked one with the highest order. Villages and activities are
    /// entered by unlocking them and left by locking them; one whose activity is over is locked here.
    std::shared_ptr<ChapterModel> GetCurrentNormalChapter() const;
    /// For a scene that runs on for a while after the player has moved to another chapter.
    bool IsCurrentChapter(int chapterId) const;
    /// The current chapter's order.
    int GetChapterLevel() const;
    float GetCurrentChapterPlus() const;
    bool GetIsAtVillageChapter() const;
    bool GetIsAtActivityChapter() const;
    /// By ascending order.
    ModelList<ChapterModel> GetAllChapter() const { return chapters_; }
    /// Takes an *id*. Null when there is none.
    std::shared_ptr<ChapterModel> GetChapterModelByIndex(int id) const;
    /// Takes a *position* among the villages. Logs an error and gives null when there is none.
    std::shared_ptr<ChapterModel> GetVillageChapterById(int index) const;
    void RecordVillageChapterId(int index);
    int GetLastVillageChapterId() const;
    /// The price of the second chapter.
    const CostRes& GetFirstUnlockChapterCost() const { return firstUnlockChapterCost_; }

    /// Activities and villages share a second supermarket and workshop; these give the current chapter's.
    std::shared_ptr<SuperMarketModel> SMModel() const;
    std::shared_ptr<WorkShopModel> WSModel() const;
    /// Always goes to the factories' workshop.
    void AddWorkItem(int id);
    std::shared_ptr<DiamondCollectionModel> DCModel() const { return diamondCollectionModel_; }
    /// The construction yard; null until `InitConstructionModel`.
    std::shared_ptr<ConstructionModel> VModel() const { return constructionModel_; }
    void InitConstructionModel();
    /// Saves.
    void UpdateConstructionModel(std::shared_ptr<ConstructionModel> model);

    // ---- Currencies (PlayerModelCurrencies.cpp)

    /// Each chapter has its own money.
    BigInt GetCurrentMoney() const;
    int GetGem() const;
    int GetOrderCoin() const;
    int GetConstructionPoints() const;
    int GetHonor() const;
    BigInt GetVillageCoin() const;
    /// How much the player has of the currency that `prop` names. Logs an error for any other prop.
    BigInt GetCurrencyByPropModel(const PropPtr& prop) const;

    // Each takes the new total and raises OnCurrencyChange with the prop id and whether to animate, which only a rise
    // ever does. Money, gems and order coins stop at 0.
    void SetCurrentMoney(BigInt money, bool needTween);
    void SetGem(int gems, bool needTween);
    void SetOrderCoin(int coins, bool needTween);
    void SetConstructionPoints(int points, bool needTween);
    void SetHonor(int honor, bool needTween);
    void SetVillageCoin(const BigInt& coins, bool needTween);
    void AddMoney(const BigInt& amount, bool needTween) { SetCurrentMoney(GetCurrentMoney() + amount, needTween); }

    bool HasEnoughRes(const CostRes& cost) const;
    /// Does not check: ask `HasEnoughRes` first. Saves.
    void ReduceRes(const CostRes& cost);

    // ---- Granting and taking props (PlayerModelProps.cpp)

    /// The one way in for every reward. `needShow` asks for its visible form: rolling counters, the reveal, the chest.
    /// What was bought (`isIap`) is not raised by the workshop's bonuses.
    void AddProp(const PropPtr& prop, bool needShow, bool isIap = false);
    void AddProp(const PropList& props, bool needShow, bool isIap = false);
    /// The currency that comes with a workshop item, without any bonus.
    void AddProp(const ItemModel& item, bool needShow);
    /// How much of it `AddProp` pays, the workshop's bonus and the prop's multiplier included, so that what is shown
    /// as a prize is what arrives.
    BigInt GrantedAmount(const PropModel& prop, bool isIap = false) const;

    /// Only currencies and building materials can be held.
    bool HasEnoughProp(const PropPtr& prop) const;
    bool HasEnoughProp(int id, const BigInt& amount) const;
    bool HasEnoughProp(std::string_view propText) const;
    bool HasEnoughProps(const PropList& props) const;
    /// These do not check either. They save.
    void ReduceProp(const PropPtr& prop);
    void ReduceProp(int id, const BigInt& amount);
    void ReduceProps(const PropList& props);

    /// The slot machine's prize between the roll and the reveal; prop id 0 for none.
    std::shared_ptr<PropInfo> GetSlotRewardInfo() const;
    /// Saves.
    void SetSlotRewardInfo(std::shared_ptr<PropInfo> reward);
    /// Pays a waiting prize, once. Saves.
    void UpdateSlotRewardInfo();

    // ---- The current chapter's warehouse and orders (PlayerModelWarehouse.cpp)

    /// Change the amounts in place, then store the list.
    PropList GetWareHouseProps() const;
    /// Saves, and calls the helicopter when the warehouse is two thirds full.
    void SetWareHouseProps(const PropList& props);
    /// Turns all goods of one kind into another.
    void ChangeWareHouseProp(int cur, int tar);
    /// *Sets* the amount of one kind.
    void AddWarehouseProp(int id, int num);
    int GetWarehouseCapacity() const;
    int GetManagerWarehouseCapacityPlus() const;

    ModelList<OrderModel> GetAllOrders() const;
    /// Saves.
    void SetAllOrders(const ModelList<OrderModel>& orders);

    // ---- Buying in the current chapter (PlayerModelPurchases.cpp)
    // Each does nothing when the money is short. Level caps and unlock rules are for the panels to keep.

    void UpgradeMachineInCome(int id);
    void UpgradeMachineSpeed(int id);
    void UnlockMachineById(int id);
    /// How many income levels of `machine` holding its button would buy with `money`, up to its cap: each level asks
    /// for its full price and takes the discounted one, as buying does. Changes nothing: a what-if for tools.
    int IncomeLevelsWithin(const MachineModel& machine, BigInt money) const;
    void BuyTransportTruck();
    void BuyQuellanfield(int id);
    void UpgradeForkliftLvByForkliftId(int kind, int lv);
    /// Buys one more forklift of that kind.
    void AddForkliftLvByForkliftId(int kind);
    void UpgradeCenterMachineCasePerTruck();
    void UpgradeCenterMachineIncome();
    /// One price raises the harvesters of all unlocked fields.
    void UpgradeHarvesterLv();

    /// Logs an error and gives null for an unknown id.
    std::shared_ptr<MachineModel> GetMachineById(int id) const;
    ModelList<MachineModel> GetAllMachine() const;
    /// Null for the first washer.
    std::shared_ptr<MachineModel> GetPrevMachineModel(const std::shared_ptr<MachineModel>& machine) const;
    /// The cutter, fryer and packer of one line.
    ModelList<MachineModel> GetMachineInLine(int line) const;
    int GetCurrentUnlockedQuellanFieldsNum() const;
    int GetCurrentUnlockedTransportTruckNum() const;
    int GetHarvesterIncomeMaxLv() const;
    /// These two give -1 while no field is unlocked.
    int GetHarvesterIncomeCurrentLv() const;
    BigInt GetHarvesterIncomeCurrentLvCost() const;
    int GetCenterMachineCurrentIncomeLv() const;
    int GetCenterMachineCurrentCaseNumLv() const;
    int GetCenterMachineMaxIncomeLv() const;
    int GetCenterMachineMaxCaseNum() const;
    BigInt GetCenterMachineCurrentLvIncomeCost() const;
    BigInt GetCenterMachineCurrentLvCasePerTruckCost() const;

    /// Redraws the bubbles that point at what the player can afford (PurchaseHints.cpp).
    void InspectMachienStage() const;

    // ---- What the current chapter earns and makes (PlayerModelIncome.cpp)

    /// Money a minute: the yardstick of every money reward.
    BigInt GetSumIncome() const;
    /// All that one chapter *ever* earned; 0 for an unknown id.
    BigInt GetSumIncome(int chapterId) const;
    /// What a machine pays for one case, with every bonus.
    BigInt GetMachineIncomeIncludeManagerByMachineID(int id) const;
    /// What a machine earns a minute when it is fed: its panel's figure.
    BigInt GetMachineIncomePerminIncludeManagerByMachineId(int id) const;
    /// The cases a second that reach a machine in this factory, whose washers are kept fed: no more than the machine
    /// before it in its line makes. 0 while it is locked.
    float GetMachineFedCasePerSec(int id) const;
    /// What a machine earns a minute at those cases: its part of `GetSumIncome`.
    BigInt GetMachineFedIncomePerMin(int id) const;
    /// One case from every unlocked machine.
    BigInt GetAllUnlockedMachineIncome() const;
    BigInt GetAllMachineIncomePerMin() const;
    BigInt GetHarvesterIncomePerMin() const;
    BigInt GetCenterMachineIncomePerMin() const;
    /// Money a minute from the machines of one type.
    BigInt GetMachineSumIncome(eMachineType type) const;
    /// *Seconds per case* of the machines of one type together; infinite when none is built.
    float GetMachineSumCasePerSec(eMachineType type) const;
    /// Cases a minute of the kind of goods that the lines deliver most of, and the machine type that makes it.
    float GetMachineProductPerMin(eMachineType& type) const;
    /// The same as a prop; 10 cut goods while no line runs.
    PropPtr GetProduceHighest() const;

    // ---- Managers and village houses (PlayerModelManagers.cpp)
    // A lookup of one manager logs an error and gives null when there is none.

    const ModelList<ManagerModel>& GetAllManager() const { return managers_; }
    std::shared_ptr<ManagerModel> GetManagerById(int id) const;
    std::shared_ptr<ManagerModel> GetManagerByTypeAndLineId(eMachineType type, int line) const;
    std::shared_ptr<ManagerModel> GetManagerByManagerType(eManagerType type, int line) const;
    std::shared_ptr<ManagerModel> GetManagerByVillageHouse(const std::shared_ptr<VillageHouseModel>& house) const;
    ModelList<ManagerModel> GetManagersByType(eManagerType type) const;
    ModelList<ManagerModel> GetManagersByManagerType(eManagerType type) const { return GetManagersByType(type); }
    /// Without those of the village and the yard, who come in chests of their own.
    ModelList<ManagerModel> GetManagersByRarity(int rarity) const;
    std::shared_ptr<MachineModel> GetMachineByManager(const std::shared_ptr<ManagerModel>& manager) const;
    /// Hires or promotes, when the cards and the coins are there.
    void ManagerLevelUp(int id);

    /// The cards on offer in the village shop.
    ModelList<ManagerSellModel> GetManagerSellModels() const;
    void ResetManagerSellModels(ModelList<ManagerSellModel> offers);
    /// Takes one card off the offer in that slot, none off one that has none. Paying and granting are the shop's work.
    std::shared_ptr<ManagerSellModel> SellManagerModelByOrder(int order);

    ModelList<VillageHouseModel> GetVillageHouses() const;
    std::shared_ptr<VillageHouseModel> GetVillageHouseById(int id) const;
    /// Among the current chapter's houses only.
    std::shared_ptr<VillageHouseModel> GetVillageHouseByManager(const std::shared_ptr<ManagerModel>& manager) const;
    /// ChapterModel::GetHousePlusBySkillType, summed over the villages.
    float GetAllVillagePlusBySkillType(SkillType type, std::optional<int> positionId = {}) const;
    /// Village coins an hour, of every house or only of those that earn.
    BigInt GetAllVillageIncome(bool openOnly = false) const;

    // ---- Missions, the rotation activity, buffs and achievements (PlayerModelProgress.cpp)

    /// The saved list itself, which the mission manager fills.
    ModelList<MissionInfo>& GetNowMissionInfos();
    /// Raises UpdateMission.
    void UpdateMissionInfo(const MissionModel& mission);
    int GetDailyMissionsLv(int id);
    std::vector<int> GetDailyMissionsId() const;
    /// These three save.
    void AddDailyMissionsLv(int id);
    void RecordDailyMissionsId(std::vector<int> ids);
    void ResetDailyMissions();

    /// An eChristmasMissionState.
    int GetChristmasMissionState(int index) const;
    /// Saves.
    void SetChristmasMissionState(int index, int state);
    int GetChristmasFirstOpen() const;
    void SetChristmasFirstOpen();
    int GetChristmasFirstEnter() const;
    void SetChristmasFirstEnter();
    std::shared_ptr<RotationActivityInfo> GetRatationActivityInfo() const;
    void SetRatationActivityInfo(std::shared_ptr<RotationActivityInfo> activity);
    bool GetIsSpcReceivedAll() const;
    void SetSpcReceivedAll(bool received);
    /// Forgets the activity that was played last: its rewards and its chapter.
    void InitRotationActivity();

    ModelList<BuffInfo> GetBuffInfos() const;
    std::shared_ptr<BuffInfo> GetBuffByType(BuffType type) const;
    /// Replaces the one of its type, saves and raises UpdateBuffInfo.
    void AddBuff(std::shared_ptr<BuffInfo> buff);
    /// Seconds that a buff of this type lasts when it is granted now: one manager's skill makes the speed-up longer.
    float GetBuffLength(BuffType type) const;
    bool HasAccBuff() const;
    float GetAnimSpeed() const;
    float GetIncomBuffPlus() const;

    /// Joins the game service's achievements with their rows.
    void UpdateAchievements(const std::vector<platform::Achievement>& achievements);
    ModelList<AchievementModel> GetAchievements(AchievementType type) const;
    /// Where progress would be reported to the game service. The game reports none.
    void CheckAchievements() const {}
    void CheckAchiByAchiType(AchievementType, std::string_view /*param*/, int /*value*/) const {}

    // ---- Dated special activities (PlayerModelSpecialActivities.cpp)
    // There are none until `UpdateSpecialActivity` is given a list.

    void UpdateSpecialActivity(const std::string& json);
    std::shared_ptr<SpecialActivityModel> GetSpecialActivityInfoById(SpecialActivityID id) const;
    std::shared_ptr<SpecialActivityModel> GetSpecialActivityInfoByIndex(int chapterIndex) const;
    /// Counts a purchase towards the recharge activity, when it was paid in store money.
    void SetActivityRechargeValue(const ShopItemInfo& item);
    void SetActivityRechargeValue(SpecialActivityID id, double value);
    /// Pays one tier, once.
    void GetActivityReward(SpecialActivityID id, int index);

private:
    void Init(std::shared_ptr<PlayerInfo> info);
    void InitNewInfo();
    eChapterType CurrentChapterType() const;

    BigInt Holding(CurrencyType currency) const;
    /// A negative amount takes.
    void AddCurrency(CurrencyType currency, const BigInt& amount, bool needTween);
    void GrantCurrency(const PropPtr& prop, bool needShow, bool isIap);
    void GrantHouseDebris(const PropModel& prop);
    void GrantMaterial(const PropModel& prop);
    PropPtr StoredMaterial(int id) const;

    bool CanAfford(const BigInt& price) const { return GetCurrentMoney() >= price; }
    void Pay(const BigInt& price) { AddMoney(-price, true); }
    bool BeginMachineUpgrade(const BigInt& price);
    void PayMachineUpgrade(const BigInt& price);
    BigInt MachineUpgradePaid(const BigInt& price) const;

    BigInt IncomePerCase(const MachineModel& machine) const;
    BigInt IncomePerMin(const MachineModel& machine) const;
    ModelList<MachineModel> UnlockedMachines() const;

    bool IsBuffRunning(BuffType type) const;
    void DateOlderBuffs();
    int& DailyMissionLv(int id);
    void ResetFestivalState();

    std::shared_ptr<PlayerInfo> info_;
    ModelList<ChapterModel> chapters_;
    ModelList<ChapterModel> villageChapters_;
    ModelList<ManagerModel> managers_;
    CostRes firstUnlockChapterCost_;
    std::shared_ptr<SuperMarketModel> superMarketModel_;
    std::shared_ptr<WorkShopModel> workShopModel_;
    std::shared_ptr<SuperMarketModel> spcSuperMarketModel_;
    std::shared_ptr<WorkShopModel> spcWorkShopModel_;
    std::shared_ptr<ConstructionModel> constructionModel_;
    std::shared_ptr<DiamondCollectionModel> diamondCollectionModel_;
    ModelList<SpecialActivityModel> specialActivityModels_;
    ModelList<AchievementModel> achievements_;
};
