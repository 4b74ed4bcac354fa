#pragma once

#include <optional>
#include <string>

#include "data/Kinds.h"
#include "factory/model/CostRes.h"
#include "factory/model/ModelList.h"
#include "framework/utils/ThemeType.h"
#include "player/PropTypes.h"

class CenterMachineModel;
class ForkliftModel;
class MachineModel;
class OrderModel;
class QuellanFieldModel;
class TransportTruckModel;
class VillageHouseModel;
enum class SkillType;
struct ChapterData;
struct ChapterInfo;

/// One factory, activity site or village: its money, its stock and the models of everything in it. All of them write
/// straight into the chapter's record, and none saves.
class ChapterModel {
public:
    explicit ChapterModel(std::shared_ptr<ChapterInfo> info) { UpdateInfo(std::move(info)); }

    /// Makes every model below anew. Whoever still holds an old one keeps a working model of the old record.
    void UpdateInfo(std::shared_ptr<ChapterInfo> info);
    /// Opens the chapter with the warehouse stock of the one that the player leaves.
    void UnlockChapter(const std::shared_ptr<ChapterInfo>& from);
    /// Takes the chapter back to its new-game content, locked and without money.
    void ClearAll();

    int GetId() const;
    int GetChapterOrder() const;
    int GetOrder() const { return GetChapterOrder(); }
    eChapterType GetChapterType() const;
    ThemeType GetThemeType() const;
    /// Text keys.
    const std::string& GetDisplayName() const;
    const std::string& GetSceneInfo() const;
    const std::string& GetSceneName() const;
    std::string GetChapterIcon(bool isUnlocked) const;
    /// The factor on what its machines and harvesters earn.
    float GetIncomePlus() const;
    BigInt GetSceneInitCoin() const;
    int GetManagerId() const;
    /// -1 for none.
    int GetChestId() const;
    int GetMinAutoLv() const;
    /// The machines that are new in this chapter; in a village, its houses.
    const std::vector<int>& GetUnlockedMachineIds() const;
    int GetCanUnlockWashMachineNum() const;
    int GetCanUnlockMachineNum() const;
    int GetCanUnlcokWashMachineNum() const { return GetCanUnlockWashMachineNum(); }
    int GetCanUnlcokMachineNum() const { return GetCanUnlockMachineNum(); }

    /// The same price twice: to test, and to show and charge. They agree for money, construction points and honor,
    /// the only currencies that the tables may ask here.
    CostRes GetUnlockCost() const;
    const PropList& GetUnlockCostProps() const { return costProps_; }

    const std::shared_ptr<ChapterInfo>& GetChapterInfo() const { return info_; }
    bool IsUnlocked() const;
    /// The first unlock stamps the open time.
    void SetUnlock(bool unlocked);
    const std::string& GetOpenTime() const;
    /// True once the chapter's chest *has been taken*.
    bool CanGetReward() const;
    void SetGetReward(bool taken);
    const std::string& GetLastLeaveTime() const;
    void SetLastLeaveTime(std::string time);
    void RecordLastLeaveTime();

    BigInt GetMoney() const;
    /// Raises OnCurrencyChange and UpdateChristmasMission.
    void SetMoney(const BigInt& money, bool needTween);
    /// All that was ever earned here.
    BigInt GetSumIncome() const;
    /// *Adds* to it.
    void SetSumIncome(const BigInt& earned);

    /// One entry for each kind of goods. Change their amounts in place, then store the list.
    const PropList& GetWareHousePropInfos() const { return warehouseProps_; }
    /// Raises OnWareHousePileNumChange with the `PropList`.
    void SetWareHousePropInfos(PropList props);
    const ModelList<OrderModel>& GetCurrentOrders() const { return orderModels_; }
    /// Keeps their records and wraps them anew.
    void SetCurrentOrders(const ModelList<OrderModel>& orders);

    /// Logs an error and gives null for an unknown id.
    std::shared_ptr<MachineModel> GetMachineModelById(int id) const;
    std::shared_ptr<MachineModel> GetMachineModelByIdAndType(int lineId, eMachineType type) const;

    // `kind` is a ForkliftKind. All forklifts of a kind share one level.
    ModelList<ForkliftModel> GetForkliftModelsByForkliftId(int kind) const;
    std::shared_ptr<ForkliftModel> GetForkliftModelByForkliftId(int kind) const;
    /// The unlocked ones; -1 when there is no such kind.
    int GetForkliftNumByForkliftId(int kind) const;
    void SetForkliftLvByForkliftId(int kind, int lv);
    /// Unlocks one more, if one is left, and raises OnForkliftNumChange.
    void AddForkliftByForkliftId(int kind);

    int GetTransportTruckNum() const;
    int GetTransportMaxNum() const;
    BigInt GetTransportExpansionCost(int owned) const;
    /// Unlocks one more, if one is left. The first truck brings the first field with it.
    void AddTransportTrucks();

    std::shared_ptr<QuellanFieldModel> GetQuellanFieldById(int id) const;
    /// -1 for an unknown id.
    BigInt GetQuellanfielUnlockPriceById(int id) const;
    void UnLockQuellanfieldById(int id);

    const ModelList<VillageHouseModel>& GetAllVillageHouse() const { return villageHouses; }
    std::shared_ptr<VillageHouseModel> GetVillageHouseById(int id) const;
    /// The houses' bonus of one type: a factor from 1, or for AllUpCostDescrease a discount from 0. With a position,
    /// only houses whose skill is for that line count.
    float GetHousePlusBySkillType(SkillType type, std::optional<int> positionId = {}) const;
    /// Village coins an hour, of every house or only of those that are built and unlocked, as an absence pays them.
    BigInt GetAllVillageHouseIncome(bool openOnly = false) const;
    /// The house owner's bonus, which raises what the house pays for an hour away and nothing that it pays in play.
    static float HouseOwnerFactor(const std::shared_ptr<VillageHouseModel>& house);
    /// What the house pays for an hour away, before the offline bonus: its income with the owner's bonus.
    static BigInt HouseAwayIncome_h(const std::shared_ptr<VillageHouseModel>& house);

    // In the order of their records, which is also the order in which the scene binds them.
    ModelList<MachineModel> machines;
    ModelList<ForkliftModel> step1Forklifts;
    ModelList<ForkliftModel> step2Forklifts;
    ModelList<ForkliftModel> step5Forklifts;  ///< Kind 4.
    ModelList<ForkliftModel> step6Forklifts;  ///< Kind 5.
    ModelList<TransportTruckModel> transportTrucks;
    ModelList<QuellanFieldModel> quellanFields;
    std::shared_ptr<CenterMachineModel> centerMachine;
    ModelList<VillageHouseModel> villageHouses;

private:
    void BuildVillageHouses();

    std::shared_ptr<ChapterInfo> info_;
    std::shared_ptr<const ChapterData> data_;
    PropList warehouseProps_;
    ModelList<OrderModel> orderModels_;
    PropList costProps_;
};
