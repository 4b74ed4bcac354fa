#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

/// Rows are shared: the tables and every model see the same object.
template <class Row>
using Table = std::vector<std::shared_ptr<Row>>;

/// An achievement of the game service.
struct AchievementsData {
    int Id = 0;
    std::string AchIdStr;  ///< The service's id.
    std::string Param;     ///< "word_n;n": what is counted, and the thresholds.
    int Type = 0;

    QUELLAN_FIELDS(Id, AchIdStr, Param, Type);
};

/// A time-limited activity.
struct ActivityData {
    int Id = 0;
    int ActivityId = 0;
    int ActivityType = 0;   ///< 1 takes part in the rotation.
    int ChapterId = 0;      ///< -1 for none.
    std::string BeginTime;  ///< A date text; empty or "-1" for no fixed window.
    std::string FinishTime;
    int DurationDays = 0;
    int ExchangeDays = 0;   ///< Further days on which rewards can be claimed.
    std::string Rewards;    ///< Groups split by ";", their prop texts by ",".
    std::string Condition;  ///< Targets split by ";" (rotation) or "," (recharge).

    QUELLAN_FIELDS(Id, ActivityId, ActivityType, ChapterId, BeginTime, FinishTime, DurationDays, ExchangeDays, Rewards,
                   Condition);
};

/// The machine that unloads the trucks into cases.
struct CenterMachineData {
    int Id = 0;
    std::string Income;  ///< A fractional number.
    float IncomePlus = 0;
    std::string IncomeCost;
    float IncomeCostPlus = 0;
    int CasePerTruck = 0;
    std::string CasePerTruckCost;
    float CasePerTruckCostPlus = 0;
    int MaxNum = 0;
    int MaxIncomeLv = 0;

    QUELLAN_FIELDS(Id, Income, IncomePlus, IncomeCost, IncomeCostPlus, CasePerTruck, CasePerTruckCost,
                   CasePerTruckCostPlus, MaxNum, MaxIncomeLv);
};

/// A factory, an activity site or the village.
struct ChapterData {
    int Id = 0;
    int Order = 0;            ///< Position in the chapter sequence.
    std::string DisplayName;  ///< Text key.
    std::string SceneName;
    std::string InitCoin;  ///< Starting money.
    int Theme = 0;
    std::string ChapterIcon;
    std::string SceneInfo;   ///< Text key.
    int ChapterType = 0;     ///< An eChapterType.
    float K = 0;             ///< Income factor.
    std::string UnlockCost;  ///< A cost text.
    int CanUnlcokWashMachineNum = 0;
    int CanUnlcokMachineNum = 0;
    int ManagerId = 0;
    int ChestId = 0;  ///< -1 for none.
    int MinAutoLv = 0;
    std::vector<int> UnlockedMachineId;  ///< Machines new here, or village houses; -1 is no entry.
    int AddCost = 0;                     ///< Base price of one more truck.
    int AddCostPlus = 0;
    int MaxNum = 0;  ///< Most trucks.

    QUELLAN_FIELDS(Id, Order, DisplayName, SceneName, InitCoin, Theme, ChapterIcon, SceneInfo, ChapterType, K,
                   UnlockCost, CanUnlcokWashMachineNum, CanUnlcokMachineNum, ManagerId, ChestId, MinAutoLv,
                   UnlockedMachineId, AddCost, AddCostPlus, MaxNum);
};

/// Holds its place in the file format; chests draw from TreasureChestPoolData.
struct ChestRewardPoolData {
    int Id = 0;
    std::string itemId;
    int Probability = 0;
    int MaxNum = 0;
    int PoolId = 0;

    QUELLAN_FIELDS(Id, itemId, Probability, MaxNum, PoolId);
};

/// Holds its place in the file format; the targets come from ActivityData.
struct ChristmasMissionData {
    int Id = 0;
    std::string TargetValue;
    std::string Reward;
    std::string Desc;

    QUELLAN_FIELDS(Id, TargetValue, Reward, Desc);
};

/// What the yard needs to build one house. House h is the row at position h - 1.
struct ConstructOrderData {
    int Id = 0;
    std::string Icon;
    std::string Name;
    int StarLevel = 0;
    std::string TotalNeed;  ///< Prop texts split by ",".
    std::string StepNeed;   ///< Stages split by ";", their prop texts by ",".
    std::string Rewards;    ///< Prop texts split by ",".
    std::string ExtraRewards;
    std::string MaterialMaxNum;  ///< Prop texts split by ",".
    int TotalTime = 0;
    std::string NeedChapterId;  ///< "Chapter_n" or "Order_n": what unlocks the blueprint.
    std::string Cost;           ///< Blueprint grades split by ";", their prop texts by ",".
    std::string Addiction;      ///< Skill ids split by ",".
    std::string BarshIds;       ///< Prop ids of the blueprint pieces, split by ",".

    QUELLAN_FIELDS(Id, Icon, Name, StarLevel, TotalNeed, StepNeed, Rewards, ExtraRewards, MaterialMaxNum, TotalTime,
                   NeedChapterId, Cost, Addiction, BarshIds);
};

/// One kind of forklift.
struct ForkliftData {
    int Id = 0;          ///< What a save record's id refers to.
    int ForkliftId = 0;  ///< The kind.
    std::string Name;
    float Speed = 0;
    float SpeedPlus = 0;
    int Capacity = 0;
    int CapacityPlus = 0;  ///< Levels for each extra case; 0 for no growth.
    std::string UpgradeCost;
    float UpgradeCostPlus = 0;
    int MaxNum = 0;
    std::string NumCost;  ///< Prices of the additional forklifts, split by ";".
    int MaxLv = 0;
    int ManagerId = 0;  ///< -1 for none.

    QUELLAN_FIELDS(Id, ForkliftId, Name, Speed, SpeedPlus, Capacity, CapacityPlus, UpgradeCost, UpgradeCostPlus, MaxNum,
                   NumCost, MaxLv, ManagerId);
};

/// A step of the tutorial.
struct GuideData {
    int GuideId = 0;
    int Type = 0;
    std::string Target;
    std::string Desc;
    int NextGuideId = 0;
    int SavePoint = 0;  ///< 1 goes on by itself, 2 is remembered, 3 also ends the guide.

    QUELLAN_FIELDS(GuideId, Type, Target, Desc, NextGuideId, SavePoint);
};

/// The harvester of a field.
struct HarvesterData {
    int Id = 0;
    int HarvesterId = 0;
    std::string IncomeCost;
    float IncomeCostPlus = 0;
    std::string Income;
    float IncomePlus = 0;
    float fillSec = 0;

    QUELLAN_FIELDS(Id, HarvesterId, IncomeCost, IncomeCostPlus, Income, IncomePlus, fillSec);
};

/// Anything that can be owned or granted. Id is the prop id.
struct ItemData {
    int Id = 0;
    std::string Name;
    int Type = 0;   ///< A PropType.
    int Type2 = 0;  ///< The kind within that type.
    int Quality = 0;
    std::string Icon;
    std::string BigIcon;
    std::string RewardIcon;
    std::string Desc;
    std::vector<std::string> Skills;   ///< "skill_level"; "-1" is no entry.
    std::vector<std::string> ExtItem;  ///< Prop texts granted with it; "-1" is no entry.

    QUELLAN_FIELDS(Id, Name, Type, Type2, Quality, Icon, BigIcon, RewardIcon, Desc, Skills, ExtItem);
};

/// One day of the login reward.
struct LoginActivityData {
    int Id = 0;
    int Index = 0;
    std::string Desc;
    std::string Props;  ///< Prop texts split by ";".
    std::string Icon;

    QUELLAN_FIELDS(Id, Index, Desc, Props, Icon);
};

/// A washer or a line machine.
struct MachineData {
    int Id = 0;
    int FrontMachineId = 0;  ///< Must be built first; -1 for none.
    int MachineType = 0;     ///< An eMachineType.
    std::string UnlockCost;
    int InPropType = 0;
    int OutPropType = 0;
    int PositionId = 0;  ///< Among the machines of its type, from 1.
    float Income = 0;
    float IncomePlus = 0;
    std::vector<int> IncomeJumpLvs;  ///< The last entry is the level cap.
    std::vector<float> IncomeJumpValues;
    std::string IncomeCost;
    float IncomeCostPlus = 0;
    float SecPerCase = 0;
    float SecPerCasePlus = 0;  ///< Seconds saved by each speed level.
    std::string SecPerCaseCost;
    float SecPerCaseCostPlus = 0;
    std::string AssetName;      ///< Also the text key of its name.
    std::string NeedManagerLv;  ///< A group for each chapter order split by ";", its levels by ",".
    std::string Desc;
    int Group = 0;  ///< A/B group.

    QUELLAN_FIELDS(Id, FrontMachineId, MachineType, UnlockCost, InPropType, OutPropType, PositionId, Income, IncomePlus,
                   IncomeJumpLvs, IncomeJumpValues, IncomeCost, IncomeCostPlus, SecPerCase, SecPerCasePlus,
                   SecPerCaseCost, SecPerCaseCostPlus, AssetName, NeedManagerLv, Desc, Group);
};

/// A manager card.
struct ManagerData {
    int Id = 0;
    int ManagerId = 0;
    std::string Name;
    int Star = 0;
    int ManagerType = 0;  ///< An eManagerType.
    int PositionId = 0;
    std::vector<std::string> Skill;  ///< Two numbers joined by "_"; "-1" is no entry.
    std::vector<int> UpgradeRes;     ///< Order coins for each level; the last one repeats.
    std::vector<int> UpgradeCard;    ///< Cards for each level; the last one repeats.
    std::vector<std::string> AdvancedProperties;

    QUELLAN_FIELDS(Id, ManagerId, Name, Star, ManagerType, PositionId, Skill, UpgradeRes, UpgradeCard,
                   AdvancedProperties);
};

/// A chapter mission or, with an id above 1000, a daily one.
struct MissionData {
    int Id = 0;
    int MissionID = 0;
    std::string TargetValue;  ///< "-1" leaves the mission out.
    std::string Reward;       ///< A prop text; empty or "0" for none.
    std::string Desc;
    int MissionType = 0;
    int MissionChildType = 0;
    int ExtParam = 0;
    int ChapterRefresh = 0;
    int Group = 0;  ///< A/B group.

    QUELLAN_FIELDS(Id, MissionID, TargetValue, Reward, Desc, MissionType, MissionChildType, ExtParam, ChapterRefresh,
                   Group);
};

/// A crop field.
struct QuellanFieldData {
    int Id = 0;
    int QuellanFieldId = 0;  ///< The number shown to the player.
    std::string UnlockPrice;
    std::string Area;
    std::string ProduceQuantity;
    std::string Name;
    std::vector<int> UnlockChapter;  ///< Chapters in which it can be bought.

    QUELLAN_FIELDS(Id, QuellanFieldId, UnlockPrice, Area, ProduceQuantity, Name, UnlockChapter);
};

/// An offer of the shop.
struct ShopItemData {
    int Id = 0;
    std::string ShopId;
    int Weight = 0;
    int Type = 0;  ///< A ShopItemType.
    float Cost = 0;
    int Num = 0;          ///< Purchases until the count resets; -1 for no limit.
    int RefreshTime = 0;  ///< 30 or more resets monthly, 1 to 29 daily, less never.
    std::string Icon;
    int CostType = 0;
    std::string Props;  ///< Prop texts split by ";".
    float Discount = 0;

    QUELLAN_FIELDS(Id, ShopId, Weight, Type, Cost, Num, RefreshTime, Icon, CostType, Props, Discount);
};

/// A bonus of a manager, house, booster or blueprint.
struct SkillData {
    int Id = 0;
    std::string Name;
    int Lv = 0;    ///< Added to the owner's level.
    int Type = 0;  ///< A SkillType.
    int ExtParam = 0;
    int CalculationType = 0;  ///< 1 geometric, 2 and 3 linear, otherwise Params by level.
    std::string Icon;
    std::string Desc;
    float BaseParam = 0;
    std::vector<float> Params;
    int ParamType = 0;  ///< 1 is shown as a percentage.

    QUELLAN_FIELDS(Id, Name, Lv, Type, ExtParam, CalculationType, Icon, Desc, BaseParam, Params, ParamType);
};

/// One level of a transport truck.
struct TransportTruckData {
    int Id = 0;
    int TransportTruckId = 0;

    QUELLAN_FIELDS(Id, TransportTruckId);
};

/// A reward that chests can draw.
struct TreasureChestPoolData {
    int Id = 0;
    std::vector<int> PoolType;  ///< Every pool that holds it.
    std::string Reward;         ///< A prop text.
    int Probability = 0;        ///< Weight within a pool.

    QUELLAN_FIELDS(Id, PoolType, Reward, Probability);
};

/// A house of the village.
struct VillageHouseData {
    int Id = 0;
    std::string NameKey;
    float Income = 0;
    float Interval = 0;   ///< Seconds between payouts.
    std::string CostExp;  ///< Experience for each level, split by ",".
    int MaxLevel = 0;
    int SkillId = 0;
    std::string DescKey;
    std::string Icon;
    int ChapterId = 0;  ///< Position among the village chapters.

    QUELLAN_FIELDS(Id, NameKey, Income, Interval, CostExp, MaxLevel, SkillId, DescKey, Icon, ChapterId);
};

/// A booster that the workshop builds.
struct WorkShopItemData {
    int Id = 0;
    int ItemId = 0;
    std::string Name;
    int Type = 0;
    int Probability = 0;
    int MaxLv = 0;
    std::vector<std::string> Cost;  ///< A cost text for each level, with "_" for ":"; the last one repeats.
    std::vector<int> CostTime;      ///< Seconds for each level; the last one repeats.
    int MachineType = 0;            ///< The machine it needs; -1 for none.

    QUELLAN_FIELDS(Id, ItemId, Name, Type, Probability, MaxLv, Cost, CostTime, MachineType);
};

/// The rows of the static data file. A field's position is its number in the file, so new fields
/// go last.
///
/// Amounts that outgrow 32 bits are decimal texts. A "prop text" is `id_amount`; a "cost text" is
/// `eRes:amount` pairs split by commas.
///
/// The whole file.
struct DataSources {
    Table<AchievementsData> m_AchievementsData;
    Table<ActivityData> m_ActivityData;
    Table<CenterMachineData> m_CenterMachineData;
    Table<ChapterData> m_ChapterData;
    Table<ChestRewardPoolData> m_ChestRewardPoolData;
    Table<ChristmasMissionData> m_ChristmasMissionData;
    Table<ConstructOrderData> m_ConstructOrderData;
    Table<ForkliftData> m_ForkliftData;
    Table<GuideData> m_GuideData;
    Table<HarvesterData> m_HarvesterData;
    Table<ItemData> m_ItemData;
    Table<LoginActivityData> m_LoginActivityData;
    Table<MachineData> m_MachineData;
    Table<ManagerData> m_ManagerData;
    Table<MissionData> m_MissionData;
    Table<QuellanFieldData> m_QuellanFieldData;
    Table<ShopItemData> m_ShopItemData;
    Table<SkillData> m_SkillData;
    Table<TransportTruckData> m_TransportTruckData;
    Table<TreasureChestPoolData> m_TreasureChestPoolData;
    Table<VillageHouseData> m_VillageHouseData;
    Table<WorkShopItemData> m_WorkShopItemData;

    QUELLAN_FIELDS(m_AchievementsData, m_ActivityData, m_CenterMachineData, m_ChapterData, m_ChestRewardPoolData,
                   m_ChristmasMissionData, m_ConstructOrderData, m_ForkliftData, m_GuideData, m_HarvesterData,
                   m_ItemData, m_LoginActivityData, m_MachineData, m_ManagerData, m_MissionData, m_QuellanFieldData,
                   m_ShopItemData, m_SkillData, m_TransportTruckData, m_TreasureChestPoolData, m_VillageHouseData,
                   m_WorkShopItemData);
};
