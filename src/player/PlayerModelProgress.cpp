/*
 * Keeps the player's mission, festival, buff and achievement progress, mostly by reading and
 * writing the save data behind info_. Some setters save at once, while others just change the data
 * and leave saving to a later call. Buff lengths depend on the managers, so the managers must be
 * loaded before DateOlderBuffs or GetBuffLength runs. Achievements sit outside info_ in a list
 * that UpdateAchievements rebuilds from the platform's data.
 */
#include "engine/core/Log.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/ManagerModel.h"
#include "factory/model/SkillModel.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/utils/NumberUtils.h"
#include "platform/GameService.h"
#include "player/PlayerModel.h"
#include "progression/model/AchievementModel.h"
#include "progression/model/MissionModel.h"
#include "progression/model/RotationActivityModle.h"
#include "save/PlayerInfo.h"

namespace {

// Used both for animation speed under Accel and for income under Double; without a running buff
// the factor is 1.
constexpr float kBuffFactor = 2;
// Counted in the same unit as a buff's StartTime and EndTime, because DateOlderBuffs subtracts it
// from them.
constexpr float kBaseBuffLength = 120;

}  // namespace

// Hands out the saved list itself, so whatever the caller changes goes straight into the save
// data.
ModelList<MissionInfo>& PlayerModel::GetNowMissionInfos() { return info_->currentMissions; }

void PlayerModel::UpdateMissionInfo(const MissionModel& mission) {
    // A mission that is not in the saved list is not added, but the event below is raised all the
    // same.
    if (const auto saved = FirstWith(info_->currentMissions, &MissionInfo::MissionId, mission.MissionId())) {
        saved->IsGet = mission.IsGet();
        saved->Value = mission.CurrentValue();
    }
    EvtDispatcher::Trigger(Events::UpdateMission);
}

// Returns a reference into the saved levels, so a caller can change the level in place. It must
// not be kept across a resize of that list.
int& PlayerModel::DailyMissionLv(int id) {
    auto& levels = info_->dailyMissionsLv;
    // Grows a list that is too short, filling the new places with 0; a longer list is left alone.
    if (std::ssize(levels) < MissionModel::kDailyCount) levels.resize(MissionModel::kDailyCount);
    // The first daily id maps to index 0, the next to 1. An id outside the range makes at() throw
    // instead of reaching foreign memory.
    return levels.at(id - MissionModel::kFirstDailyId);
}

int PlayerModel::GetDailyMissionsLv(int id) { return DailyMissionLv(id); }
std::vector<int> PlayerModel::GetDailyMissionsId() const { return info_->dailyMissionsId; }

void PlayerModel::AddDailyMissionsLv(int id) {
    int& level = DailyMissionLv(id);
    level = NumberUtils::SaturatedAdd(level, 1);
    Save();
}

void PlayerModel::RecordDailyMissionsId(std::vector<int> ids) {
    info_->dailyMissionsId = std::move(ids);
    Save();
}

void PlayerModel::ResetDailyMissions() {
    // The levels are cleared first because RecordDailyMissionsId saves, so one save covers both
    // changes.
    std::ranges::fill(info_->dailyMissionsLv, 0);
    RecordDailyMissionsId({});
}

int PlayerModel::GetChristmasMissionState(int index) const { return info_->christmasMissionState.at(index); }

void PlayerModel::SetChristmasMissionState(int index, int state) {
    info_->christmasMissionState.at(index) = state;
    Save();
}

int PlayerModel::GetChristmasFirstOpen() const { return info_->christmasFirstOpen; }
void PlayerModel::SetChristmasFirstOpen() { info_->christmasFirstOpen = 1; }
int PlayerModel::GetChristmasFirstEnter() const { return info_->christmasFirstEnter; }
void PlayerModel::SetChristmasFirstEnter() { info_->christmasFirstEnter = 1; }
std::shared_ptr<RotationActivityInfo> PlayerModel::GetRatationActivityInfo() const { return info_->RAInfo; }

void PlayerModel::SetRatationActivityInfo(std::shared_ptr<RotationActivityInfo> activity) {
    info_->RAInfo = std::move(activity);
}

bool PlayerModel::GetIsSpcReceivedAll() const { return info_->SpcReceivedAll; }
void PlayerModel::SetSpcReceivedAll(bool received) { info_->SpcReceivedAll = received; }

void PlayerModel::ResetFestivalState() {
    info_->christmasFirstOpen = 0;
    info_->christmasFirstEnter = 0;
    // Also sets the list to its full length, which the at() calls in the mission state getter and
    // setter rely on.
    info_->christmasMissionState.assign(PlayerInfo::kChristmasMissions, 0);
    info_->SpcReceivedAll = false;
}

void PlayerModel::InitRotationActivity() {
    // The festival state is reset even when no activity is set, which an id of 0 or less stands
    // for.
    ResetFestivalState();
    if (info_->RAInfo->ActivityId <= 0) return;
    // The model speaks up when the activity has no row any more.
    const RotationActivityModle activity(info_->RAInfo);
    const auto chapter = activity.HasData() ? GetChapterModelByIndex(activity.GetChapterId()) : nullptr;
    if (!chapter) return;
    chapter->ClearAll();
    Log::Info(fmt::format("Clear ActivityDataInfos !! ID = {}", chapter->GetId()));
}

ModelList<BuffInfo> PlayerModel::GetBuffInfos() const { return info_->buffs; }

std::shared_ptr<BuffInfo> PlayerModel::GetBuffByType(BuffType type) const {
    return FirstWith(info_->buffs, &BuffInfo::GetBuffType, type);
}

void PlayerModel::AddBuff(std::shared_ptr<BuffInfo> buff) {
    // Keeps one buff per type. GetBuffByType returns the first match, so an old one left in place
    // would hide the new one. This must come before the move below, which empties the pointer that
    // the comparison reads.
    std::erase_if(info_->buffs, [&](const auto& old) { return old->GetBuffType() == buff->GetBuffType(); });
    info_->buffs.push_back(std::move(buff));
    Save();
    EvtDispatcher::Trigger(Events::UpdateBuffInfo);
}

float PlayerModel::GetBuffLength(BuffType type) const {
    if (type != BuffType::Accel) return kBaseBuffLength;
    // Only Accel gets longer: a skill value of 30 gives 120 + 30 = 150. Without such a manager it
    // stays at 120.
    const auto manager = FirstWith(managers_, &ManagerModel::GetManagerAdvModel, eAdvancedModel::AcceptTimeAdd);
    return kBaseBuffLength +
           (manager ? static_cast<float>(manager->GetCurrentLvAdvancedProperties(SkillType::AcceptTimePlus)) : 0);
}

// A buff saved before its start was kept began, at the latest, one buff's length before its end: a manager's skill
// only ever grows, so a buff of a save that is whole still runs, and one whose end a clock set back has put far
// ahead has ended.
void PlayerModel::DateOlderBuffs() {
    for (const auto& buff : info_->buffs) {
        // A start of 0 marks a buff saved without one. With an end of 1000 and a length of 120 the
        // start becomes 880.
        if (buff->StartTime == 0)
            buff->StartTime = buff->EndTime - static_cast<std::int64_t>(GetBuffLength(buff->GetBuffType()));
    }
}

bool PlayerModel::IsBuffRunning(BuffType type) const {
    const auto buff = GetBuffByType(type);
    // A buff that has run out can still be in the list, so finding one is not enough.
    return buff && !buff->IsOutOfTime();
}

bool PlayerModel::HasAccBuff() const { return IsBuffRunning(BuffType::Accel); }
float PlayerModel::GetAnimSpeed() const { return HasAccBuff() ? kBuffFactor : 1; }
float PlayerModel::GetIncomBuffPlus() const { return IsBuffRunning(BuffType::Double) ? kBuffFactor : 1; }

void PlayerModel::UpdateAchievements(const std::vector<platform::Achievement>& achievements) {
    achievements_.clear();
    for (const platform::Achievement& achievement : achievements) {
        // Caught per achievement, so one that fails is logged and dropped while the rest still
        // load. Those without data are left out silently.
        try {
            auto model = std::make_shared<AchievementModel>(achievement);
            if (model->HasData()) achievements_.push_back(std::move(model));
        } catch (const std::exception& error) {
            Log::Error(fmt::format("Achievement {}: {}", achievement.id, error.what()));
        }
    }
}

ModelList<AchievementModel> PlayerModel::GetAchievements(AchievementType type) const {
    return AllWhere(achievements_, [&](const AchievementModel& model) { return model.AchiType() == type; });
}
