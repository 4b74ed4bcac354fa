/*
 * Fills the static tables and answers lookups in them. Init copies the row pointers out of the
 * data service, files the chest rewards by pool and ends with RemoteUpdate, which picks the
 * machines and missions of the player's A/B group and brings their ids down to those of the first
 * group. The getters read these shared tables, so Init has to run first, and nothing locks them
 * against a lookup running at the same time.
 */
#include "data/DicStatic.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "data/Kinds.h"
#include "data/StaticProtoDataManager.h"
#include "engine/core/Log.h"
#include "framework/services/Mgr.h"
#include "player/DataStatic.h"

namespace DicStatic {

namespace {

// Both ends are included. With 30 missions in a group, id 1001 would turn into 971 if Renumber did
// not spare this range.
constexpr int kFirstDailyMission = 1001;
constexpr int kLastDailyMission = 1005;

/// Rows whose id the A/B filter has already seen to. Holding them keeps their addresses unique.
std::set<std::shared_ptr<const void>> renumbered;

// Scans in table order, so the first of several matching rows wins and a miss gives null. With
// Field and Key as separate types, a std::string field compares directly with a std::string_view.
template <class Row, class Field, class Key>
std::shared_ptr<Row> First(const Table<Row>& table, Field Row::*field, const Key& key) {
    const auto row = std::ranges::find_if(table, [&](const auto& each) { return (*each).*field == key; });
    return row == table.end() ? nullptr : *row;
}

/// A saved id that matches no row is asked for again and again, often every frame: it is told once.
template <class Row>
std::shared_ptr<Row> ById(const Table<Row>& table, std::string_view name, int id) {
    if (auto row = First(table, &Row::Id, id)) return row;
    // The static belongs to one instantiation, so each Row type has its own set. emplace reports
    // true only for a new pair: id 7 asked for a hundred times logs one line.
    static std::set<std::pair<std::string, int>> told;
    if (told.emplace(name, id).second) Log::Error(fmt::format("Wrong {} id:{}", name, id));
    return std::make_shared<Row>();
}

// Takes the table by value and thins out that copy, so the source table and the order of the rows
// stay as they are. The rows themselves are shared. A 64-bit key outside the int range matches
// nothing instead of being cut down to a wrong match.
template <class Row>
Table<Row> All(Table<Row> table, int Row::*field, std::int64_t key) {
    std::erase_if(table, [&](const auto& row) { return (*row).*field != key; });
    return table;
}

// Takes the group's size off the higher ids: with 20 rows, id 25 becomes 5 and id 12 stays. The
// insert succeeds once for each row object, so calling this again never subtracts twice. The new
// id shows in every table that shares the row.
template <class Row, class Keeps>
void Renumber(const Table<Row>& group, Keeps keepsId) {
    const int count = static_cast<int>(group.size());
    for (const auto& row : group)
        if (renumbered.insert(row).second && row->Id >= count && !keepsId(row->Id)) row->Id -= count;
}

}  // namespace

void Init() {
    const DataSources* data = Mgr::protoMgr->GetData();
    if (!data) throw std::logic_error("The static data file has not been read");
    Init(*data);
}

// Copies pointers, not rows: the rows outlive data, and the ids that RemoteUpdate changes also
// change in data, despite the const.
void Init(const DataSources& data) {
    m_chapters = data.m_ChapterData;
    m_forklifts = data.m_ForkliftData;
    m_harvests = data.m_HarvesterData;
    m_machinesData = data.m_MachineData;
    m_managers = data.m_ManagerData;
    m_transportTrucks = data.m_TransportTruckData;
    m_fields = data.m_QuellanFieldData;
    m_missionsData = data.m_MissionData;
    m_christmasMissions = data.m_ChristmasMissionData;
    m_centerMachines = data.m_CenterMachineData;
    m_shopItems = data.m_ShopItemData;
    m_guideData = data.m_GuideData;
    m_LoginActivityData = data.m_LoginActivityData;
    m_ItemData = data.m_ItemData;
    m_SkillData = data.m_SkillData;
    m_WorkShopItemData = data.m_WorkShopItemData;
    m_ActivityData = data.m_ActivityData;
    m_AchievementData = data.m_AchievementsData;
    m_ConstructOrderData = data.m_ConstructOrderData;
    m_VillageHouseData = data.m_VillageHouseData;

    // The tables above are replaced by assignment, but this map grows by push_back, so a second
    // Init would double it without the clear. A row with PoolType {1, 3} is filed under both.
    m_TreasureChestPoolData.clear();
    for (const auto& row : data.m_TreasureChestPoolData)
        for (const int pool : row->PoolType) m_TreasureChestPoolData[pool].push_back(row);

    // Must come after the assignments, because it filters m_machinesData and m_missionsData.
    RemoteUpdate();
    Log::Info("[DicStatic Init Success]");
}

void RemoteUpdate() {
    const std::int64_t group = DataStatic::AB_TEST_IAP;
    m_machines = All(m_machinesData, &MachineData::Group, group);
    // Two lists over the same row objects, so renumbering m_missions also reaches m_missionItems.
    m_missionItems = m_missions = All(m_missionsData, &MissionData::Group, group);
    if (group == 1) return;
    Renumber(m_machines, [](int) { return false; });
    Renumber(m_missions, [](int id) { return id >= kFirstDailyMission && id <= kLastDailyMission; });
}

std::shared_ptr<CenterMachineData> GetCenterMachineById(int id) {
    return ById(m_centerMachines, "m_centerMachines", id);
}

std::shared_ptr<QuellanFieldData> GetQuellanFieldById(int id) { return ById(m_fields, "m_fields", id); }

std::shared_ptr<ChapterData> GetChapterDataById(int id) { return ById(m_chapters, "m_chapters", id); }

std::shared_ptr<ForkliftData> GetForkliftDataById(int id) { return ById(m_forklifts, "m_forklifts", id); }

std::shared_ptr<HarvesterData> GetHarvesterDataById(int id) { return ById(m_harvests, "m_harvests", id); }

std::shared_ptr<MachineData> GetMachineDataById(int id) { return ById(m_machines, "m_machines", id); }

std::shared_ptr<ManagerData> GetManagerDataById(int id) { return ById(m_managers, "m_managers", id); }

std::shared_ptr<TransportTruckData> GetTransportTruckDataById(int id) {
    return ById(m_transportTrucks, "m_transportTrucks", id);
}

std::shared_ptr<VillageHouseData> GetVillageHouseDataById(int id) {
    return ById(m_VillageHouseData, "m_VillageHouseData", id);
}

// Matches MissionID, which Renumber leaves alone, and sees only the player's group.
std::shared_ptr<MissionData> GetMissionDataByMissionId(int missionId) {
    return First(m_missions, &MissionData::MissionID, missionId);
}

std::shared_ptr<ChristmasMissionData> GetChristmasMissionDataById(int id) {
    return First(m_christmasMissions, &ChristmasMissionData::Id, id);
}

std::shared_ptr<GuideData> GetGuideDataById(int id) { return First(m_guideData, &GuideData::GuideId, id); }

std::shared_ptr<LoginActivityData> GetLoginActivityData(int id) {
    return First(m_LoginActivityData, &LoginActivityData::Index, id);
}

std::shared_ptr<ItemData> GetItemDataById(int id) { return First(m_ItemData, &ItemData::Id, id); }

std::shared_ptr<WorkShopItemData> GetWorkShopItemDataById(int id) {
    return First(m_WorkShopItemData, &WorkShopItemData::Id, id);
}

std::shared_ptr<SkillData> GetSkillDataById(int id) { return First(m_SkillData, &SkillData::Id, id); }

std::shared_ptr<ActivityData> GetActivityDataByActivityId(int actId) {
    return First(m_ActivityData, &ActivityData::ActivityId, actId);
}

std::shared_ptr<AchievementsData> GetAchievementsData(std::string_view achIdStr) {
    return First(m_AchievementData, &AchievementsData::AchIdStr, achIdStr);
}

// Position 0 is house 1. A negative index converts to a huge unsigned one, so at throws for it
// too.
std::shared_ptr<ConstructOrderData> GetConstructOrder(int index) { return m_ConstructOrderData.at(index); }

std::shared_ptr<ActivityData> GetActivityDataByIndex(int index) { return m_ActivityData.at(index); }

Table<ForkliftData> GetForkliftDatasByForkliftId(int id) { return All(m_forklifts, &ForkliftData::ForkliftId, id); }

Table<HarvesterData> GetHarvesterDatasByHarvesterId(int id) { return All(m_harvests, &HarvesterData::HarvesterId, id); }

Table<ManagerData> GetManagerDatasByManagerId(int id) { return All(m_managers, &ManagerData::ManagerId, id); }

Table<TransportTruckData> GetTransportTruckDatasByTransportTruckId(int id) {
    return All(m_transportTrucks, &TransportTruckData::TransportTruckId, id);
}

Table<MachineData> GetMachineDatasByMachineTypeAndPositionId(int type, int posId) {
    return All(All(m_machines, &MachineData::MachineType, type), &MachineData::PositionId, posId);
}

Table<ChapterData> GetAllVillageChapters() {
    return All(m_chapters, &ChapterData::ChapterType, static_cast<int>(eChapterType::Village));
}

// Uses find because operator[] would add an empty pool for an unknown type. A returned pool stays
// valid until the next Init clears the map.
const Table<TreasureChestPoolData>& GetTCPDataByType(int type) {
    static const Table<TreasureChestPoolData> kNoPool;
    const auto pool = m_TreasureChestPoolData.find(type);
    return pool == m_TreasureChestPoolData.end() ? kNoPool : pool->second;
}

}  // namespace DicStatic
