/*
 * Joins a saved mission record with its table row and works out target, reward and progress. From
 * kFirstDailyId upwards, target and reward follow the player's present level for that mission and
 * change as levels are claimed; the others keep what the constructor parsed.
 */
#include "progression/model/MissionModel.h"

#include <stdexcept>

#include "data/Const.h"
#include "data/DicStatic.h"
#include "framework/localization/Localize.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "save/PlayerInfo.h"

namespace {

using ByLevel = std::array<int, MissionModel::kLastDailyLv + 1>;

// One row per daily mission in id order, one column per level: 1003 at level 1 needs 100. The
// lookups use at(), so an id past 1005 or a level past 2 throws.
constexpr std::array<ByLevel, MissionModel::kDailyCount> kDailyTargets{
    {{1, 3, 5}, {2, 4, 6}, {50, 100, 200}, {3, 6, 10}, {2, 4, 8}}};
constexpr ByLevel kDailyGems{5, 5, 10};

int AtDailyLevel(const ByLevel& values, int id) { return values.at(DataStatic::player->GetDailyMissionsLv(id)); }

}  // namespace

MissionModel::MissionModel(std::shared_ptr<MissionInfo> info)
    : info_(std::move(info)), data_(DicStatic::GetMissionDataByMissionId(info_->MissionId)) {
    if (!data_) throw std::out_of_range(fmt::format("there is no mission {}", info_->MissionId));
    maxValue_ = BigInt::Parse(data_->TargetValue);
    if (!data_->Reward.empty() && data_->Reward != "0") propModel_ = PropModel::New(data_->Reward);
}

int MissionModel::Id() const { return data_->Id; }
int MissionModel::MissionId() const { return data_->MissionID; }
eMissionType MissionModel::MissionType() const { return static_cast<eMissionType>(data_->MissionType); }

eMissionChildType MissionModel::MissionChildType() const {
    return static_cast<eMissionChildType>(data_->MissionChildType);
}

int MissionModel::ExtParam() const { return data_->ExtParam; }
bool MissionModel::ChapterRefresh() const { return data_->ChapterRefresh == 1; }

std::string MissionModel::Desc() const {
    const std::string key = fmt::format("Mission{}_{}", MissionId(), data_->Group);
    return IsDaily() ? Localize(key, MaxValue().ToString()) : Localize(key);
}

PropPtr MissionModel::Prop() const {
    return HasLevels() ? PropModel::New(Const::Gem, AtDailyLevel(kDailyGems, Id())) : propModel_;
}

bool MissionModel::PaysMoney() const { return Prop() && Prop()->GetPropId() == Const::Money; }

BigInt MissionModel::MaxValue() const {
    return HasLevels() ? BigInt(AtDailyLevel(kDailyTargets.at(Id() - kFirstDailyId), Id())) : maxValue_;
}

int MissionModel::CurrentValue() const { return info_->Value; }
void MissionModel::SetCurrentValue(int value) { info_->Value = value; }
void MissionModel::UpdateCurrentValue(int value) { info_->Value = std::max(info_->Value, value); }
// Multiplying as BigInt keeps large counts from overflowing, and the floor of 1 avoids dividing by
// a target of 0. 2 of 3 gives 66.
BigInt MissionModel::Percent() const { return BigInt(CurrentValue()) * 100 / std::max(MaxValue(), BigInt(1)); }
bool MissionModel::IsGet() const { return info_->IsGet; }
void MissionModel::SetIsGet(bool claimed) { info_->IsGet = claimed; }
