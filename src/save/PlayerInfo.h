#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>

#include "save/ChapterInfo.h"

QUELLAN_ENUM(ConstructionStage, Stage1, Stage2);
QUELLAN_ENUM(UnlockStage, Lock, Unlocking, Unlocked);

struct ManagerInfo : BaseSaveInfo {
    int id = 0;
    int lv = 0;
    int unusedCardNum = 0;
    int usedCardNum = 0;  ///< Above 0 once the manager is hired.
    bool autoOrder = false;

    QUELLAN_FIELDS(id, lv, unusedCardNum, usedCardNum, autoOrder);

    void InitDefault() override { *this = {}; }
    static std::shared_ptr<ManagerInfo> GetNewManagerInfo(int id, int unusedCardNum);
};

struct BuffInfo : BaseSaveInfo {
    int Id = 0;
    std::int64_t EndTime = 0;  ///< Unix seconds.
    int BuffType = 0;
    /// Unix seconds; 0 in a record from before it was kept, which the player model dates when it loads it.
    std::int64_t StartTime = 0;

    QUELLAN_FIELDS(Id, EndTime, BuffType, StartTime);
    static constexpr std::array<std::string_view, 1> kAddedLater{"StartTime"};

    void InitDefault() override;
    static std::shared_ptr<BuffInfo> GetNew(::BuffType type, std::int64_t seconds);

    ::BuffType GetBuffType() const { return static_cast<::BuffType>(BuffType); }
    /// The whole seconds it still runs, below 0 once it has ended. A clock set back counts as time passed, as for
    /// every other timer: one set back before the buff began has ended it, rather than running it again for as
    /// long as the clock went back.
    std::int64_t SecondsLeft() const;
    /// A buff that ends this very second still runs.
    bool IsOutOfTime() const { return SecondsLeft() < 0; }
};

struct MissionInfo : BaseSaveInfo {
    int MissionId = 0;
    int Value = 0;
    bool IsGet = false;

    QUELLAN_FIELDS(MissionId, Value, IsGet);

    void InitDefault() override { *this = {}; }
    static std::shared_ptr<MissionInfo> GetNewMissionInfo(int missionId, int value);
};

struct SupermarketInfo : BaseSaveInfo {
    static constexpr int kForkliftId = 5;

    bool IsUnlocked = false;
    std::string UnlockTimeStr;  ///< When building started.
    int UnlockMaxTime = 0;
    int AccelTime = 0;  ///< Seconds taken off the building time.
    int CurConstructionPoints = 0;
    std::shared_ptr<ForkliftInfo> forkliftInfo = ForkliftInfo::GetDefault(kForkliftId, true);
    Records<PropInfo> InStockProps;
    Records<PropInfo> OrderProps;
    Records<PropInfo> CapacityProps;
    std::string ProduceLastTime;
    bool isInit = false;
    int freeSlot = 2;  ///< Free spins a day.
    int freeSlotToday = 0;
    std::string lastFreeSlotTime;

    QUELLAN_FIELDS(IsUnlocked, UnlockTimeStr, UnlockMaxTime, AccelTime, CurConstructionPoints, forkliftInfo,
                   InStockProps, OrderProps, CapacityProps, ProduceLastTime, isInit, freeSlot, freeSlotToday,
                   lastFreeSlotTime);

    /// Like every record with an "init" flag, never resets one that is in use.
    void InitDefault() override;
};

struct WorkShopItemInfo : BaseSaveInfo {
    float Discount = 0;
    int Id = 0;
    std::string timeStr;  ///< When the running upgrade started.
    int Lv = 0;

    QUELLAN_FIELDS(Discount, Id, timeStr, Lv);

    void InitDefault() override;
};

struct WorkShopInfo : BaseSaveInfo {
    bool IsUnlocked = false;
    std::string UnlockTimeStr;
    int UnlockMaxTime = 0;
    int AccelTime = 0;
    std::string RefreshTime;
    bool isInit = false;
    Records<WorkShopItemInfo> ShowWSItems;  ///< On offer.
    Records<WorkShopItemInfo> WSItems;      ///< One for every workshop row.

    QUELLAN_FIELDS(IsUnlocked, UnlockTimeStr, UnlockMaxTime, AccelTime, RefreshTime, isInit, ShowWSItems, WSItems);

    void InitDefault() override;
};

struct ConstructionOrderInfo : BaseSaveInfo {
    int OrderId = -1;
    int HouseId = -1;
    int DrawId = -1;
    Records<PropInfo> ConsumeProps;
    Records<PropInfo> RewardProps;
    int Stage = 0;
    int TarStage = 0;
    bool IsAccept = false;
    bool IsInit = false;
    std::string BuildTime;
    int AccelTime = 0;
    int Lv = 1;
    /// The income a minute when the money reward was rolled, on which it is paid in proportion to the income of the
    /// claim; empty in a record from before it was kept, whose reward is paid as rolled.
    std::string RewardIncome;

    QUELLAN_FIELDS(OrderId, HouseId, DrawId, ConsumeProps, RewardProps, Stage, TarStage, IsAccept, IsInit, BuildTime,
                   AccelTime, Lv, RewardIncome);
    static constexpr std::array<std::string_view, 1> kAddedLater{"RewardIncome"};

    /// Keeps `OrderId`.
    void InitDefault() override;
};

struct BlueprintInfo : BaseSaveInfo {
    int Id = 0;
    bool IsInit = false;
    int Grade = 0;

    QUELLAN_FIELDS(Id, IsInit, Grade);

    void InitDefault() override;
};

struct ConstructionInfo : BaseSaveInfo {
    static constexpr int kForkliftId = 6;

    ConstructionStage Stage = ConstructionStage::Stage1;
    ::UnlockStage UnlockStage = ::UnlockStage::Lock;
    Records<ConstructionOrderInfo> OrderInfos;
    int OrderNum = 0;
    int ConstructionOrderNum = 0;
    bool IsInit = false;
    Records<PropInfo> PropCapacity;  ///< The yard's materials.
    std::string UnlockTime;
    int AccelTime = 0;
    Records<BlueprintInfo> BlueprintInfos;
    std::shared_ptr<ForkliftInfo> forkliftInfo = ForkliftInfo::GetDefault(kForkliftId, true);

    QUELLAN_FIELDS(Stage, UnlockStage, OrderInfos, OrderNum, ConstructionOrderNum, IsInit, PropCapacity, UnlockTime,
                   AccelTime, BlueprintInfos, forkliftInfo);

    void InitDefault() override;
};

/// The piggy bank.
struct DiamondCollectionInfo : BaseSaveInfo {
    int DiamondCost = 0;
    int MachineReward = 0;
    std::string BuyEndTime = "-1";  ///< "-1" while it is not for sale.
    int Lv = 1;

    QUELLAN_FIELDS(DiamondCost, MachineReward, BuyEndTime, Lv);

    void InitDefault() override { *this = {}; }
    /// Empties it and keeps its level.
    void Reset();
};

struct RotationActivityInfo : BaseSaveInfo {
    int ActivityId = -1;
    std::string OpenTime;
    std::string UnlockTime;

    QUELLAN_FIELDS(ActivityId, OpenTime, UnlockTime);

    void InitDefault() override { *this = {}; }
};

struct ActivityDataInfo : BaseSaveInfo {
    int ActivityId = 0;
    std::string BeginTime;
    std::string OpenTime;
    std::string RewardParam;
    std::vector<bool> RewardStage;  ///< True for each reward taken.

    QUELLAN_FIELDS(ActivityId, BeginTime, OpenTime, RewardParam, RewardStage);

    void InitDefault() override;
};

/// A manager card on offer in the village shop.
struct ManagerSellModel {
    static constexpr int kOffers = 3;  ///< A day's; the slots count from 1.
    static constexpr int kCardsPerOffer = 3;

    int Order = 0;  ///< Its slot.
    int Id = 0;
    int Roaming = 0;  ///< Cards left.

    QUELLAN_FIELDS(Order, Id, Roaming);
};

/// The save record of the player's whole progress, and the records that hang off it.
///
/// Dates are "yyyy-MM-dd HH:mm:ss" texts in local time, empty for never.
struct PlayerInfo : BaseSaveInfo {
    static constexpr const char* kEntry = "PlayerInfo";
    static constexpr int kDailyMissions = 5;
    static constexpr int kChristmasMissions = 10;

    int gem = 0;
    int orderCoin = 0;
    int ConstructionPoints = 0;
    int Honor = 0;
    std::string VillageCoin = "0";
    std::string createDataStr;
    Records<ChapterInfo> chapters;
    Records<ManagerInfo> managers;
    Records<BuffInfo> buffs;
    Records<MissionInfo> currentMissions;
    std::shared_ptr<SupermarketInfo> supermarketInfo = std::make_shared<SupermarketInfo>();
    std::shared_ptr<WorkShopInfo> workShopInfo = std::make_shared<WorkShopInfo>();
    std::shared_ptr<PropInfo> slotRewardInfo = PropInfo::GetNew(0, 0);  ///< Won and not yet paid.
    std::vector<int> dailyMissionsLv;                                   ///< By mission id minus 1001.
    std::vector<int> dailyMissionsId;
    std::vector<int> christmasMissionState;
    std::string SpecialActivityJson;
    /// Activity and village chapters have a supermarket and a workshop of their own.
    std::shared_ptr<SupermarketInfo> SpcSupermarketInfo = std::make_shared<SupermarketInfo>();
    std::shared_ptr<WorkShopInfo> SpcWorkShopInfo = std::make_shared<WorkShopInfo>();
    std::shared_ptr<::ConstructionInfo> ConstructionInfo = std::make_shared<::ConstructionInfo>();
    bool SpcReceivedAll = false;
    int christmasFirstOpen = 0;
    int christmasFirstEnter = 0;
    std::string ActivityInfo;
    std::string ActivityTime;
    Records<ActivityDataInfo> ActivityDataInfos;
    std::shared_ptr<RotationActivityInfo> RAInfo = std::make_shared<RotationActivityInfo>();
    int RecordVillageId = 0;  ///< Position of the village last entered.
    Records<ManagerSellModel> managerSellModels;
    std::shared_ptr<DiamondCollectionInfo> diamondCollectionInfo = std::make_shared<DiamondCollectionInfo>();

    QUELLAN_FIELDS(gem, orderCoin, ConstructionPoints, Honor, VillageCoin, createDataStr, chapters, managers, buffs,
                   currentMissions, supermarketInfo, workShopInfo, slotRewardInfo, dailyMissionsLv, dailyMissionsId,
                   christmasMissionState, SpecialActivityJson, SpcSupermarketInfo, SpcWorkShopInfo, ConstructionInfo,
                   SpcReceivedAll, christmasFirstOpen, christmasFirstEnter, ActivityInfo, ActivityTime,
                   ActivityDataInfos, RAInfo, RecordVillageId, managerSellModels, diamondCollectionInfo);

    void InitDefault() override;
    void Validate() const override;
    /// Every chapter holds a record of each machine row and each field, whether it is unlocked or not.
    void ValidateRows() const override;
    /// What this record lacks that an earlier one, `copy`, had and play never takes away: a record of a chapter, a
    /// machine, a field or a manager; an unlocked chapter, a machine level or a manager level. Only the chapters of
    /// `steadyChapters` are held to their unlocks and levels, for the others go back when they start again.
    std::optional<std::string> LossSince(const PlayerInfo& copy, const std::set<int>& steadyChapters) const;

    void SetGem(int value) { gem = value < 0 ? 0 : value; }
    void SetOrderCoin(int value) { orderCoin = value < 0 ? 0 : value; }
    void SetConstructionPoints(int value) { ConstructionPoints = value < 0 ? 0 : value; }
    void SetHonor(int value) { Honor = value < 0 ? 0 : value; }
    /// Stores what is below nothing as nothing.
    void SetVillageCoin(const BigInt& value);
    int GetConstructionPoints() const { return ConstructionPoints; }

    /// These add what the tables have gained since the record was made.
    void UpdateChapter();
    void UpdateManager();
    /// Gives every row of the chapter and manager tables a record, and every chapter the records of its own rows,
    /// whatever the counts: a new game's, where the record has none. Changes no record that it has.
    void AddMissingRecords();
};
