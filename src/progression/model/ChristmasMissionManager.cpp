/*
 * Builds the missions from the current activity's targets and rewards, while their states live in
 * the player's data under each mission's position. Income moves a mission from unable to able, and
 * claiming moves it on to isGet. Claimed chests are held in memory until they are opened, and the
 * rest is granted at once.
 */
#include "progression/model/ChristmasMissionManager.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "framework/events/EvtDispatcher.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "progression/model/ActivityAnalytics.h"
#include "progression/model/RotationActivityManager.h"

eChristmasMissionState ChristmasMissionModel::State() const {
    return static_cast<eChristmasMissionState>(DataStatic::player->GetChristmasMissionState(id_));
}

void ChristmasMissionModel::SetState(eChristmasMissionState state) const {
    DataStatic::player->SetChristmasMissionState(id_, static_cast<int>(state));
}

// Moves only from unable to able, so a claimed mission never becomes due again.
eChristmasMissionState ChristmasMissionModel::RefreshState() const {
    if (State() == eChristmasMissionState::unable && ChristmasMissionManager::Income() >= targetValue_) {
        SetState(eChristmasMissionState::able);
    }
    return State();
}

ChristmasMissionManager& ChristmasMissionManager::Inst() {
    static ChristmasMissionManager instance;
    return instance;
}

ChristmasMissionManager::ChristmasMissionManager() {
    // Chests still waiting belong to missions already marked isGet, so they could not be claimed
    // again after a restart.
    Loop::OnQuit().Add([] { Inst().OpenWaitingChests(false); });
}

BigInt ChristmasMissionManager::Income() {
    return DataStatic::player->GetSumIncome(RotationActivityManager::Inst().GetRelevanceChapterId());
}

void ChristmasMissionManager::InitMission() {
    const auto targets = RotationActivityManager::Inst().GetCondition();
    const auto rewards = RotationActivityManager::Inst().GetRewards();
    allMissions_.clear();
    // The shorter list decides: five targets with four rewards make four missions.
    for (int id = 0; id < std::min(std::ssize(targets), std::ssize(rewards)); ++id) {
        allMissions_.push_back(std::make_shared<ChristmasMissionModel>(id, BigInt::Parse(targets[id]), rewards[id]));
    }
}

std::shared_ptr<ChristmasMissionModel> ChristmasMissionManager::GetChristmasMissionModelById(int id) const {
    auto mission = FirstWith(allMissions_, &ChristmasMissionModel::Id, id);
    if (!mission) Log::Error(fmt::format("no ChristmasMissionId : {}", id));
    return mission;
}

ModelList<ChristmasMissionModel> ChristmasMissionManager::SmallMissions() const {
    // A copy, so that dropping the last leaves allMissions_ whole. With a single mission this list
    // is empty and that mission is the big one.
    auto missions = allMissions_;
    if (!missions.empty()) missions.pop_back();
    return missions;
}

std::shared_ptr<ChristmasMissionModel> ChristmasMissionManager::BigMission() const {
    return allMissions_.empty() ? nullptr : allMissions_.back();
}

bool ChristmasMissionManager::HasRewardDue() const {
    // Not a pure query: it goes through RefreshState, which may mark missions as able and save
    // that.
    return FirstWith(allMissions_, &ChristmasMissionModel::RefreshState, eChristmasMissionState::able) != nullptr;
}

PropList ChristmasMissionManager::ClaimRewards() {
    PropList granted;
    for (const auto& mission : allMissions_) {
        // Refreshing here also catches a target reached since the last check.
        if (mission->RefreshState() != eChristmasMissionState::able) continue;
        mission->SetState(eChristmasMissionState::isGet);
        for (const PropPtr& prop : mission->Prop()) (prop->IsChest() ? waitingChests_ : granted).push_back(prop);
        // Ids start at 0 and event names at 1, so mission 0 reports "Christmas_g_reward1".
        ReportActivityEvent(fmt::format("Christmas_g_reward{}", mission->Id() + 1));
    }
    const Ledger::SourceScope source(Ledger::Source::FestivalMission);
    DataStatic::player->AddProp(granted, false);
    DataStatic::player->Save();
    EvtDispatcher::Trigger(Events::UpdateChristmasMission);
    return granted;
}

void ChristmasMissionManager::OpenWaitingChests(bool needShow) {
    if (waitingChests_.empty()) return;
    const Ledger::SourceScope source(Ledger::Source::FestivalMission);
    // The list is emptied as it is handed over, so a second call, or the one at quitting, grants
    // nothing twice.
    DataStatic::player->AddProp(std::exchange(waitingChests_, {}), needShow);
    DataStatic::player->Save();
}

// Must come before SetProgressWidth: a positive width completes the layout, and later points are
// ignored.
void ChristmasMissionManager::SetProgressPoint(const std::vector<float>& points) {
    if (!HasProgressLayout()) progressPosPoint_ = points;
}

void ChristmasMissionManager::SetProgressWidth(float width) {
    if (!HasProgressLayout()) progressWidth_ = width;
}

// A point at 100 on a bar 400 wide gives 0.25. The last target has no point and stands at 1, as
// does every target while there is no layout.
float ChristmasMissionManager::PlaceOf(size_t target) const {
    return target < progressPosPoint_.size() && HasProgressLayout() ? progressPosPoint_[target] / progressWidth_ : 1;
}

float ChristmasMissionManager::GetProgressValue() {
    const BigInt income = Income();
    BigInt reached;
    float value = 0;
    for (size_t index = 0; index < allMissions_.size(); ++index) {
        const BigInt& target = allMissions_[index]->TargetValue();
        if (income < target) {
            // Here reached <= income < target, so the divisor is above zero. With targets 100 and
            // 300 at places 0.5 and 1, an income of 200 gives 0.5 + 100 / 200 * 0.5 = 0.75.
            value += (income - reached).ToFloat() / (target - reached).ToFloat() * (PlaceOf(index) - value);
            break;
        }
        reached = target;
        value = PlaceOf(index);
    }
    maxProgress_ = std::max(maxProgress_, value);
    return maxProgress_;
}
