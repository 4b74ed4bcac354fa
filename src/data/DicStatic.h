#pragma once

#include <map>
#include <string_view>

#include "data/DataSources.h"

class ShopItemInfo;
enum class ShopItemType;

/// The static tables and the lookups into them.
namespace DicStatic {

inline Table<ChapterData> m_chapters;
inline Table<ForkliftData> m_forklifts;
inline Table<HarvesterData> m_harvests;
inline Table<MachineData> m_machinesData;  ///< Of every A/B group.
inline Table<MachineData> m_machines;      ///< Of the player's group.
inline Table<ManagerData> m_managers;
inline Table<TransportTruckData> m_transportTrucks;
inline Table<QuellanFieldData> m_fields;
inline Table<MissionData> m_missionsData;  ///< Of every A/B group.
inline Table<MissionData> m_missions;      ///< Of the player's group.
inline Table<ChristmasMissionData> m_christmasMissions;
inline Table<CenterMachineData> m_centerMachines;
inline Table<ShopItemData> m_shopItems;
inline Table<MissionData> m_missionItems;  ///< The same rows as m_missions.
inline Table<GuideData> m_guideData;
inline Table<LoginActivityData> m_LoginActivityData;
inline Table<ItemData> m_ItemData;
inline Table<WorkShopItemData> m_WorkShopItemData;
inline Table<SkillData> m_SkillData;
inline Table<ActivityData> m_ActivityData;
inline Table<AchievementsData> m_AchievementData;
inline std::map<int, Table<TreasureChestPoolData>> m_TreasureChestPoolData;  ///< By pool type.
inline Table<ConstructOrderData> m_ConstructOrderData;
inline Table<VillageHouseData> m_VillageHouseData;

/// Fills the tables from the static data service.
void Init();
void Init(const DataSources& data);

/// Selects the machines and missions of the player's A/B group, under the ids of the first group.
void RemoteUpdate();

// A miss logs an error and gives an empty row, so a model always has one.
std::shared_ptr<CenterMachineData> GetCenterMachineById(int id);
std::shared_ptr<QuellanFieldData> GetQuellanFieldById(int id);
std::shared_ptr<ChapterData> GetChapterDataById(int id);
std::shared_ptr<ForkliftData> GetForkliftDataById(int id);
std::shared_ptr<HarvesterData> GetHarvesterDataById(int id);
std::shared_ptr<MachineData> GetMachineDataById(int id);
std::shared_ptr<ManagerData> GetManagerDataById(int id);
std::shared_ptr<TransportTruckData> GetTransportTruckDataById(int id);
std::shared_ptr<VillageHouseData> GetVillageHouseDataById(int id);

// A miss gives null.
std::shared_ptr<MissionData> GetMissionDataByMissionId(int missionId);
std::shared_ptr<ChristmasMissionData> GetChristmasMissionDataById(int id);
std::shared_ptr<GuideData> GetGuideDataById(int id);
std::shared_ptr<LoginActivityData> GetLoginActivityData(int id);
std::shared_ptr<ItemData> GetItemDataById(int id);
std::shared_ptr<WorkShopItemData> GetWorkShopItemDataById(int id);
std::shared_ptr<SkillData> GetSkillDataById(int id);
std::shared_ptr<ActivityData> GetActivityDataByActivityId(int actId);
std::shared_ptr<AchievementsData> GetAchievementsData(std::string_view achIdStr);

// By position; out of range throws.
std::shared_ptr<ConstructOrderData> GetConstructOrder(int index);
std::shared_ptr<ActivityData> GetActivityDataByIndex(int index);

// Every match, in table order.
Table<ForkliftData> GetForkliftDatasByForkliftId(int id);
Table<HarvesterData> GetHarvesterDatasByHarvesterId(int id);
Table<ManagerData> GetManagerDatasByManagerId(int id);
Table<TransportTruckData> GetTransportTruckDatasByTransportTruckId(int id);
Table<MachineData> GetMachineDatasByMachineTypeAndPositionId(int type, int posId);
Table<ChapterData> GetAllVillageChapters();
const Table<TreasureChestPoolData>& GetTCPDataByType(int type);

inline Table<ForkliftData> GetAllForkliftDatas() { return m_forklifts; }
inline const auto& GetAllQuellanFields() { return m_fields; }
inline const auto& GetAllChapters() { return m_chapters; }
inline const auto& GetAllArchipelagos() { return m_forklifts; }
inline const auto& GetAllHarvesters() { return m_harvests; }
inline const auto& GetAllMachines() { return m_machines; }
inline const auto& GetAllManagers() { return m_managers; }
inline const auto& GetAllTransportTrucks() { return m_transportTrucks; }
inline const auto& GetAllCenterMachines() { return m_centerMachines; }
inline const auto& GetAllChristmasMissions() { return m_christmasMissions; }
inline const auto& GetAllMissions() { return m_missionItems; }
inline const auto& GetWorkShopItemData() { return m_WorkShopItemData; }
inline const auto& GetActivityDatas() { return m_ActivityData; }
inline const auto& GetConstructOrders() { return m_ConstructOrderData; }
inline const auto& GetAllVillageHouses() { return m_VillageHouseData; }
inline int GetGuideLength() { return static_cast<int>(m_guideData.size()); }

/// New offers over the shop rows, by type. Types and offers both keep the order of the table.
std::vector<std::pair<ShopItemType, std::vector<std::shared_ptr<ShopItemInfo>>>> GetShopItemInfos();

}  // namespace DicStatic
