/*
 * Builds the missions from the table and the save, keeps the few chapter missions on offer, and
 * pays out claims. InitMission has to run first, since it fills allMissions_, from which
 * UpdateTopTreeMissions picks missions_. Progress arrives in two ways: features report it by type,
 * and UpdateMissionInfo reads it back from the player's state. The two lists share their models,
 * so progress made through one shows in the other.
 */
#include "progression/model/MissionManager.h"

#include <limits>
#include <stdexcept>

#include "data/DicStatic.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "factory/model/QuellanFieldModel.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/utils/NumberUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "progression/model/AchievementModel.h"
#include "save/PlayerInfo.h"

namespace {

constexpr size_t kMissionsOnOffer = 3;
constexpr size_t kMissionsADay = 3;

void Announce() { EvtDispatcher::Trigger(Events::UpdateMission); }

/// The village has no chapter missions, and an activity none that lead to the map.
bool FitsCurrentChapter(const MissionModel& mission) {
    const PlayerModel& player = *DataStatic::player;
    if (player.GetIsAtActivityChapter()) return mission.MissionChildType() != eMissionChildType::Map;
    return !player.GetIsAtVillageChapter();
}

// The next three give what the player's state shows of a mission's progress, or 0 where it shows nothing.

int UnlockProgress(const PlayerModel& player, eMissionChildType counted, int param) {
    switch (counted) {
        case eMissionChildType::Machine: {
            const auto machine = player.GetMachineById(param);
            // The bool becomes 1 or 0, so a target of 1 is reached by unlocking.
            return machine && machine->IsUnlocked();
        }
        case eMissionChildType::QuellanField: {
            const auto field = player.GetCurrentNormalChapter()->GetQuellanFieldById(param);
            return field && field->IsUnlocked();
        }
        case eMissionChildType::Vechicle: return player.GetCurrentUnlockedTransportTruckNum();
        case eMissionChildType::Manager: return CountUnlocked(player.GetAllManager());
        case eMissionChildType::Map: {
            // Activities and the village are ordered after every factory, but visiting them reaches none.
            const bool isFactory = !player.GetIsAtActivityChapter() && !player.GetIsAtVillageChapter();
            // Passing the chapter counts as well as standing in it: a mission for chapter 3 shows
            // 1 at chapter level 4.
            return isFactory && player.GetChapterLevel() >= param;
        }
        default: return 0;
    }
}

int UpgradeProgress(const PlayerModel& player, eMissionChildType counted, int param) {
    if (counted == eMissionChildType::Machine) {
        const auto machine = player.GetMachineById(param);
        return machine ? machine->GetIncomeLv() : 0;
    }
    if (counted != eMissionChildType::Manager) return 0;
    if (param != MissionModel::kAnyParam) {
        const auto manager = player.GetManagerById(param);
        return manager ? manager->GetLv() : 0;
    }
    // With kAnyParam the best manager counts, not the sum: levels 2, 5 and 3 give 5.
    int highest = 0;
    for (const auto& manager : player.GetAllManager()) highest = std::max(highest, manager->GetLv());
    return highest;
}

int DailyProgress(const PlayerRecordModel& record, eMissionChildType counted) {
    switch (counted) {
        case eMissionChildType::AdCount_Daily: return record.GetWatchADCount_Daily();
        case eMissionChildType::ChestOpenCount_Daily: return record.GetOpenChestCount_Daily();
        case eMissionChildType::MachineUpCount_Daily: return record.GetUpgradeMachineCount_Daily();
        case eMissionChildType::OrderCount_Daily: return record.GetOrderCount_Daily();
        case eMissionChildType::ManagerUpCount_Daily: return record.GetUpgradeMangerCount_Daily();
        default: return 0;
    }
}

// The 0 for types without a visible state does no harm, because UpdateCurrentValue keeps the
// larger number and so the progress that was reported.
int ProgressShownByState(const MissionModel& mission) {
    const eMissionChildType counted = mission.MissionChildType();
    switch (mission.MissionType()) {
        case eMissionType::UnLock: return UnlockProgress(*DataStatic::player, counted, mission.ExtParam());
        case eMissionType::UpGrade: return UpgradeProgress(*DataStatic::player, counted, mission.ExtParam());
        case eMissionType::Daily: return DailyProgress(*DataStatic::playerRecord, counted);
        default: return 0;
    }
}

void Pay(const PropPtr& reward) {
    // A named local, so that the scope lasts until AddProp has returned.
    const Ledger::SourceScope source(Ledger::Source::Mission);
    if (reward) DataStatic::player->AddProp(reward, true);
}

// Uses SetCurrentValue because UpdateCurrentValue could not bring the progress back down to 0.
void Restart(MissionModel& mission) {
    mission.SetIsGet(false);
    mission.SetCurrentValue(0);
}

}  // namespace

MissionList ClosestFirst(MissionList missions) {
    // Percent is rounded down, so 1 of 3 and 33 of 100 tie at 33. The stable sort leaves such ties
    // in the order they came in.
    std::ranges::stable_sort(missions, std::greater(), &MissionModel::Percent);
    return missions;
}

MissionManager& MissionManager::Inst() {
    static MissionManager instance;
    return instance;
}

void MissionManager::InitMission() {
    auto& saved = DataStatic::player->GetNowMissionInfos();
    Records<MissionInfo> current;
    for (const auto& row : DicStatic::GetAllMissions()) {
        // Only what reaches `current` survives, so a row with the target "-1" also loses its saved
        // record, as does a record whose row is gone. A row without a record starts at 0.
        if (row->TargetValue == "-1") continue;
        const auto record = FirstWith(saved, &MissionInfo::MissionId, row->MissionID);
        current.push_back(record ? record : MissionInfo::GetNewMissionInfo(row->MissionID, 0));
    }
    saved = std::move(current);
    // Wraps the records in their final place: `current` has been moved from by now, and the models
    // must share their records with the save to write progress into it.
    allMissions_ = WrapRecords<MissionModel>(saved);

    UpdateMissionInfo(allMissions_);
    UpdateTopTreeMissions();
    Announce();
}

void MissionManager::UpdateMissionInfo(const MissionList& missions) {
    for (const auto& mission : missions) {
        if (!mission->IsGet()) mission->UpdateCurrentValue(ProgressShownByState(*mission));
    }
}

void MissionManager::UpdateTopTreeMissions() {
    auto next =
        AllWhere(allMissions_, [](const MissionModel& mission) { return !mission.IsGet() && !mission.IsDaily(); });
    std::ranges::sort(next, {}, &MissionModel::Id);
    // The cut comes before the chapter filter, so a mission that does not fit is not replaced by a
    // later one. With 4, 5 and 6 next in line and 5 a Map mission, an activity chapter offers 4
    // and 6. The min keeps resize from padding a short list with null models.
    next.resize(std::min(next.size(), kMissionsOnOffer));
    missions_ = AllWhere(std::move(next), FitsCurrentChapter);
    UpdateMissionInfo(missions_);
}

MissionList MissionManager::GetTopTreeMissions() {
    UpdateTopTreeMissions();
    return missions_;
}

MissionList MissionManager::GetDailyissions() {
    // Before InitMission there is nothing to draw from, and DrawDailyIds would throw.
    if (allMissions_.empty()) return {};
    PlayerModel& player = *DataStatic::player;
    if (player.GetDailyMissionsId().empty()) player.RecordDailyMissionsId(DrawDailyIds());
    // Read after the draw, so that the first call of a day already sees the new ids. Claimed
    // missions drop out below, and the list runs empty once all of today's are done.
    const std::vector<int> today = player.GetDailyMissionsId();
    return AllWhere(allMissions_, [&](const MissionModel& mission) {
        return mission.IsDaily() && !mission.IsGet() && std::ranges::count(today, mission.Id()) > 0;
    });
}

// The first daily mission is always among the three.
std::vector<int> MissionManager::DrawDailyIds() const {
    std::vector<int> ids{MissionModel::kFirstDailyId};
    MissionList pool = AllWhere(allMissions_, [&](const MissionModel& mission) {
        return mission.IsDaily() && mission.Id() != MissionModel::kFirstDailyId;
    });
    // Each drawn mission leaves the pool, so no id comes up twice. The table must hold at least
    // two daily missions besides the first, or the pool runs dry and this throws.
    while (ids.size() < kMissionsADay) {
        if (pool.empty()) throw std::runtime_error("dailymission is error");
        const auto drawn = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
        ids.push_back((*drawn)->Id());
        pool.erase(drawn);
    }
    return ids;
}

MissionList MissionManager::GetTopTreeAndDailyMissions() {
    MissionList missions = GetDailyissions();
    // Filtered again because missions_ is used as it stands, and the player may have changed
    // chapter since it was picked.
    std::ranges::copy(AllWhere(missions_, FitsCurrentChapter), std::back_inserter(missions));
    return missions;
}

MissionList MissionManager::GetMissionModelByType(eMissionType type, eMissionChildType childType, int extParam) const {
    // Daily missions are looked up in the full list, as missions_ never holds them, and are found
    // whether or not they were drawn today. A report for parameter 7 reaches missions for 7 and
    // those with kAnyParam.
    return AllWhere(type == eMissionType::Daily ? allMissions_ : missions_, [&](const MissionModel& mission) {
        return mission.MissionType() == type && mission.MissionChildType() == childType &&
               (mission.ExtParam() == extParam || mission.ExtParam() == MissionModel::kAnyParam);
    });
}

void MissionManager::AddMissionCurrentValueByType(eMissionType type, eMissionChildType childType, int extParam) {
    if (DataStatic::player->GetIsAtActivityChapter()) return;
    // The loop runs over its own list, so a listener that has missions_ rebuilt during Announce
    // does not disturb it.
    for (const auto& mission : GetMissionModelByType(type, childType, extParam)) {
        // A count that a damaged save took to the top stays there, and does not go round to below nothing.
        if (mission->CurrentValue() < std::numeric_limits<int>::max())
            mission->SetCurrentValue(mission->CurrentValue() + 1);
        DataStatic::player->UpdateMissionInfo(*mission);
        Announce();
    }
}

void MissionManager::UpdateMissionCurrentValueByType(eMissionType type, eMissionChildType childType, int extParam,
                                                     int value) {
    if (DataStatic::player->GetIsAtActivityChapter()) return;
    for (const auto& mission : GetMissionModelByType(type, childType, extParam)) {
        mission->UpdateCurrentValue(value);
        DataStatic::player->UpdateMissionInfo(*mission);
    }
    // Raised once after the loop, even when no mission matched, whereas the adding method raises
    // it for each mission it changes.
    Announce();
}

void MissionManager::ComplereMissionByMissionId(int missionId) {
    const bool isDaily = missionId >= MissionModel::kFirstDailyId;
    const auto mission = FirstWith(isDaily ? allMissions_ : missions_, &MissionModel::MissionId, missionId);
    if (!mission || mission->IsGet()) return;

    PlayerModel& player = *DataStatic::player;
    // Taken before the level rises, because a daily mission's Prop depends on the present level.
    // The second claim, at level 1, pays 5 gems; read after the raise it would give the 10 of
    // level 2.
    const PropPtr reward = mission->Prop();
    // Claims at levels 0 and 1 only raise the level, and the one at level 2 closes the mission.
    // Progress is kept, so it counts towards the next target. The level is stored here under the
    // mission id but read in MissionModel under Id, so the two must be equal for daily missions.
    if (isDaily && player.GetDailyMissionsLv(missionId) < MissionModel::kLastDailyLv) {
        player.AddDailyMissionsLv(missionId);
    } else {
        mission->SetIsGet(true);
    }
    Pay(reward);
    player.Save();

    UpdateTopTreeMissions();
    UpdateMissionInfo(allMissions_);
    if (GetDailyissions().empty()) CountFinishedDay();
    player.CheckAchiByAchiType(AchievementType::Complete, AchievementParamType::Alldailytasks, -1);
    Announce();
}

void MissionManager::CountFinishedDay() {
    PlayerRecordModel& record = *DataStatic::playerRecord;
    record.SetCCADTasksTimes(NumberUtils::SaturatedAdd(record.GetCCADTasksTimes(), 1));
    record.SetLCADTasksDate(Clock::Now().ToString());
    Log::Info(fmt::format("[CCADTasksTimes] = {}", record.GetCCADTasksTimes()));
    Log::Info(fmt::format("[LCADTasksDate] = {}", record.GetLCADTasksDate()));
}

void MissionManager::ComplereMission() {
    // Works on a copy, since each daily claim raises an event whose listeners may call back into
    // the manager. A daily mission gets one claim per call, even if its progress already reaches
    // the next level's target.
    for (const auto& mission : MissionList(allMissions_)) {
        if (mission->IsGet() || !mission->IsReached()) continue;
        if (mission->IsDaily()) {
            ComplereMissionByMissionId(mission->MissionId());
        } else {
            // Claimed directly, because ComplereMissionByMissionId finds a chapter mission only
            // while it is on offer, and this loop covers the others too.
            mission->SetIsGet(true);
            Pay(mission->Prop());
        }
    }
    UpdateTopTreeMissions();
    Announce();
}

void MissionManager::StartNewDayIfDue() {
    // Compares for equality, so a date that has gone backwards starts a new day as well.
    if (Clock::Now().Date() == DataStatic::playerRecord->GetMissionDate()) return;
    ResetDailyissions();
    DataStatic::player->ResetDailyMissions();
    DataStatic::playerRecord->RefreshMissionDate();
    Announce();
}

void MissionManager::ResetDailyissions() {
    // Covers all daily missions, drawn or not, because undrawn ones gather progress too and would
    // otherwise start their day with it.
    for (const auto& mission : AllWhere(allMissions_, &MissionModel::IsDaily)) Restart(*mission);
}

void MissionManager::ChangeChapterRefreshMission() {
    // Restarting comes first: a claimed mission becomes unclaimed again, and only then can
    // UpdateTopTreeMissions offer it, ahead of those with higher ids.
    for (const auto& mission : AllWhere(allMissions_, &MissionModel::ChapterRefresh)) Restart(*mission);
    UpdateTopTreeMissions();
    Announce();
}
