#include "progression/model/ChristmasMissionManager.h"

#include "engine/core/Log.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/RotationActivityManager.h"

eChristmasMissionState ChristmasMissionModel::State() const {
    return static_cast<eChristmasMissionState>(DataStatic::player->GetChristmasMissionState(id_));
}

void ChristmasMissionModel::SetState(eChristmasMissionState state) const {
    DataStatic::player->SetChristmasMissionState(id_, static_cast<int>(state));
}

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

BigInt ChristmasMissionManager::Income() {
    return DataStatic::player->GetSumIncome(RotationActivityManager::Inst().GetRelevanceChapterId());
}

void ChristmasMissionManager::InitMission() {
    const auto targets = RotationActivityManager::Inst().GetCondition();
    const auto rewards = RotationActivityManager::Inst().GetRewards();
    allMissions_.clear();
    for (int id = 0; id < std::min(std::ssize(targets), std::ssize(rewards)); ++id) {
        allMissions_.push_back(std::make_shared<ChristmasMissionModel>(id, BigInt::Parse(targets[id]), rewards[id]));
    }
}

std::shared_ptr<ChristmasMissionModel> ChristmasMissionManager::GetChristmasMissionModelById(int id) const {
    auto mission = FirstWith(allMissions_, &ChristmasMissionModel::Id, id);
    if (!mission) Log::Error(fmt::format("no ChristmasMissionId : {}", id));
    return mission;
}

void ChristmasMissionManager::SetProgressPoint(const std::vector<float>& points) {
    if (progressWidth_ == 0) progressPosPoint_ = points;
}

void ChristmasMissionManager::SetProgressWidth(float width) {
    if (progressWidth_ == 0) progressWidth_ = width;
}

float ChristmasMissionManager::PlaceOf(size_t target) const {
    return target < progressPosPoint_.size() && progressWidth_ > 0 ? progressPosPoint_[target] / progressWidth_ : 1;
}

float ChristmasMissionManager::GetProgressValue() {
    const BigInt income = Income();
    BigInt reached;
    float value = 0;
    for (size_t index = 0; index < allMissions_.size(); ++index) {
        const BigInt& target = allMissions_[index]->TargetValue();
        if (income < target) {
            value += (income - reached).ToFloat() / (target - reached).ToFloat() * (PlaceOf(index) - value);
            break;
        }
        reached = target;
        value = PlaceOf(index);
    }
    maxProgress_ = std::max(maxProgress_, value);
    return maxProgress_;
}
