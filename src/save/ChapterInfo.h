#pragma once

#include "data/Kinds.h"
#include "save/PropInfo.h"

struct MachineInfo : BaseSaveInfo {
    /// A pile of the factory floor holds two by two cases, three high; the centre machine's piles are such piles too.
    static constexpr int kMostCases = 12;

    int dataId = 0;
    eMachineType machineType = eMachineType::None;
    int lv = 0;
    int speedLv = 0;
    int positionId = 0;
    int behindPropNum = 0;
    int frontPropNum = 0;
    bool isUnlocked = false;

    QUELLAN_FIELDS(dataId, machineType, lv, speedLv, positionId, behindPropNum, frontPropNum, isUnlocked);

    void InitDefault() override;
};

struct ForkliftInfo : BaseSaveInfo {
    int id = 0;  ///< The row's Id, not its kind.
    int lv = 0;
    bool isUnlocked = false;

    QUELLAN_FIELDS(id, lv, isUnlocked);

    void InitDefault() override { *this = {}; }
    static std::shared_ptr<ForkliftInfo> GetDefault(int id, bool unlocked);
};

struct TransportTruckInfo : BaseSaveInfo {
    int id = 0;
    bool isUnlocked = false;

    QUELLAN_FIELDS(id, isUnlocked);

    void InitDefault() override { *this = {}; }
    static std::shared_ptr<TransportTruckInfo> GetDefault(bool unlocked);
};

struct HarvesterInfo : BaseSaveInfo {
    int id = 0;
    int lv = 0;

    QUELLAN_FIELDS(id, lv);

    void InitDefault() override;
};

struct QuellanFieldInfo : BaseSaveInfo {
    static constexpr int kPlots = 8;  ///< Of a new field.

    int id = 0;
    bool isUnlocked = false;
    std::vector<float> percent;  ///< Growth of each plot.
    std::shared_ptr<HarvesterInfo> harvester = NewRecord<HarvesterInfo>();

    QUELLAN_FIELDS(id, isUnlocked, percent, harvester);

    void InitDefault() override;
    static std::shared_ptr<QuellanFieldInfo> GetDefault(int id, bool unlocked);

    /// 0 for a plot beyond the list.
    float GetPercent(int plot) const;
    /// Grows the list as needed.
    void SetPercent(int plot, float growth);
};

struct CenterMachineInfo : BaseSaveInfo {
    static constexpr int kPiles = 9;

    int id = 0;
    int incomeLv = 0;
    int caseNumLv = 0;
    int produceNum = 0;           ///< Kept for the format: the game leaves it 0.
    std::vector<int> factoryNum;  ///< Cases on each pile.

    QUELLAN_FIELDS(id, incomeLv, caseNumLv, produceNum, factoryNum);

    void InitDefault() override;
};

struct OrderInfo : BaseSaveInfo {
    int Value = 0;
    int orderId = 0;
    std::shared_ptr<PropInfo> TargetProp;  ///< The only nested record that may be null.
    Records<PropInfo> RewardValueProps;
    bool IsAutoOrder = false;
    int OrderType = -1;
    int CD = 0;

    QUELLAN_FIELDS(Value, orderId, TargetProp, RewardValueProps, IsAutoOrder, OrderType, CD);

    void InitDefault() override;
};

struct VillageHouseInfo : BaseSaveInfo {
    int Id = 0;
    int Lv = 0;
    bool CanUnlock = false;
    bool IsUnlock = false;
    float StartTime = 0;
    int Exp = 0;
    std::vector<int> HouseDebris;  ///< Pieces collected, by blueprint slot.

    QUELLAN_FIELDS(Id, Lv, CanUnlock, IsUnlock, StartTime, Exp, HouseDebris);

    void InitDefault() override { *this = {}; }
};

/// The saved state of one chapter and of everything on its factory floor.
struct ChapterInfo : BaseSaveInfo {
    /// The places of the factory floor, each bound to one thing of the scene; play unlocks them and adds none.
    static constexpr int kFields = 4;
    static constexpr int kTrucks = 12;
    static constexpr int kFirstStepForklifts = 4;
    static constexpr int kForkliftsPerStep = 2;  ///< Of each later step.

    int id = 0;
    std::string money = "0";
    bool isUnlocked = false;
    Records<MachineInfo> machines;  ///< One for every machine row, used here or not.
    Records<ForkliftInfo> step1Forklifts;
    Records<ForkliftInfo> step2Forklifts;
    Records<ForkliftInfo> step5Forklifts;
    Records<ForkliftInfo> step6Forklifts;
    Records<QuellanFieldInfo> quellanFields;
    Records<TransportTruckInfo> transportTrucks;
    Records<PropInfo> propsInWarehouse;
    Records<OrderInfo> currentOrders;
    std::shared_ptr<CenterMachineInfo> centerMachineInfo = std::make_shared<CenterMachineInfo>();
    bool GetReward = false;
    std::string maxIncome;  ///< A lower bound of sumIncome.
    std::string sumIncome;
    std::string OpenTime;
    std::string LastLeaveChapterTime;  ///< Offline earnings count from here.
    Records<VillageHouseInfo> VillageHouses;

    QUELLAN_FIELDS(id, money, isUnlocked, machines, step1Forklifts, step2Forklifts, step5Forklifts, step6Forklifts,
                   quellanFields, transportTrucks, propsInWarehouse, currentOrders, centerMachineInfo, GetReward,
                   maxIncome, sumIncome, OpenTime, LastLeaveChapterTime, VillageHouses);

    /// The first chapter, where the tutorial has the player buy the basics.
    void InitDefault() override;
    /// Any later chapter, which starts with them. Keeps `id` and `OpenTime`.
    void InitOtherDefault();
    /// Gives a record made before the tables grew, or damaged, what `fresh` has and it lacks: the records of table
    /// rows that it has none for, and the places of a list beyond its own. Changes none of its own records.
    void AddMissingRecords(const ChapterInfo& fresh);

    BigInt GetMoney() const;
    void SetMoney(const BigInt& value);
    void SetMoney(std::string text) { money = std::move(text); }

    /// All that was earned here, first raised to at least the money in hand and `maxIncome`.
    BigInt GetSumIncome();
    /// Adds to it.
    void SetSumIncome(const BigInt& earned);
};
