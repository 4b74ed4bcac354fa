/*
 * Derives a machine's income, speed, prices and look from its table row and the two levels in its
 * saved record. The income level picks a position in the row's list of jump levels, which sets the
 * multiplier, the next goal and the cap. The speed level shortens the time for a case, and some of
 * its steps need a manager level that depends on the chapter. Setters write the record before
 * raising an event, so listeners read the new state.
 */
#include "factory/model/MachineModel.h"

#include <stdexcept>

#include "data/Const.h"
#include "data/ConstInt.h"
#include "data/DicStatic.h"
#include "factory/model/Levels.h"
#include "factory/model/SkillModel.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/localization/Localize.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "save/ChapterInfo.h"

using NumberUtils::Mutifloat;

// The members are initialised in the order of their declaration: info_ must come before data_, and
// data_ before unlockCost_, because each is read by the next.
MachineModel::MachineModel(std::shared_ptr<MachineInfo> info)
    : info_(std::move(info)),
      data_(DicStatic::GetMachineDataById(info_->dataId)),
      unlockCost_(TableText::Amount(data_->UnlockCost)) {
    // One group for each chapter order: "0,1;0,2" gives {0,1} for order 0 and {0,2} for order 1.
    for (std::string_view group : TableText::Entries(data_->NeedManagerLv, ';')) {
        needManagerLv_.push_back(TableText::Ints(group, ','));
    }
}

int MachineModel::GetId() const { return info_->dataId; }
int MachineModel::GetPositionId() const { return data_->PositionId; }
eMachineType MachineModel::GetMachineType() const { return static_cast<eMachineType>(data_->MachineType); }
int MachineModel::GetFrontMachineId() const { return data_->FrontMachineId; }

std::string MachineModel::GetAssetName(bool isData) const {
    // The position is added after localisation, so the text key is the bare asset name.
    return (isData ? data_->AssetName : Localize(data_->AssetName)) + std::to_string(GetPositionId());
}

std::string MachineModel::GetMachineDesc() const { return Localize(data_->AssetName + "Desc"); }

bool MachineModel::IsUnlocked() const { return info_->isUnlocked; }

void MachineModel::UnLockMachine() {
    info_->isUnlocked = true;
    EvtDispatcher::Trigger(Events::OnMachineUnlocked, {shared_from_this()});
}

int MachineModel::GetIncomeLv() const { return info_->lv; }

void MachineModel::SetIncomLv(int lv) {
    // Setting the same level again stays silent, so listeners hear of real changes only.
    if (lv == info_->lv) return;
    info_->lv = lv;
    EvtDispatcher::Trigger(Events::OnMachineLvChange, {shared_from_this(), lv});
}

// No jump lies above the largest int, so this lookup ends at the last one.
int MachineModel::GetMaxIncomeLv() const { return GetIncomeJumpLv(std::numeric_limits<int>::max()); }

BigInt MachineModel::GetIncome(int lv) const {
    // Index 0 is already a reached jump, hence the + 1. The minimum guards against a list of
    // values shorter than the list of jumps.
    const int jumps = std::min(GetIncomeJumpLvIndex(lv) + 1, static_cast<int>(data_->IncomeJumpValues.size()));
    BigInt multiplier = 1;
    // The values of all reached jumps multiply together. With jumps at 0, 10 and 25, values 1, 2
    // and 3, Income 5 and IncomePlus 1, level 12 reaches two jumps and earns 1 * 2 * (5 + 12) =
    // 34.
    for (int jump = 0; jump < jumps; ++jump) multiplier = Mutifloat(multiplier, data_->IncomeJumpValues[jump]);
    return Mutifloat(multiplier, data_->Income + data_->IncomePlus * static_cast<float>(lv));
}

BigInt MachineModel::GetCurrentLvIncome() const {
    const PlayerModel& player = *DataStatic::player;
    // The washing bonus is asked for without a position, while the other machines ask for the
    // bonus of their own line.
    const float villageBonus = GetMachineType() == eMachineType::Wash
                                   ? player.GetAllVillagePlusBySkillType(SkillType::WashingIncomeUp)
                                   : player.GetAllVillagePlusBySkillType(SkillType::LineIncomeUp, GetPositionId());
    return Mutifloat(GetIncome(info_->lv), villageBonus);
}

BigInt MachineModel::GetCurrentLvIncomePerMin() const {
    return Mutifloat(GetCurrentLvIncome(), GetCurrentLvCasePerSec()) * 60;
}

BigInt MachineModel::GetLvIncomeCost(int lv) const { return Grown(data_->IncomeCost, data_->IncomeCostPlus, lv); }

const std::vector<int>& MachineModel::GetIncomeJumpLvs() const { return data_->IncomeJumpLvs; }
const std::vector<float>& MachineModel::GetIncomeJumpValues() const { return data_->IncomeJumpValues; }

int MachineModel::GetIncomeJumpLvIndex(int lv) const {
    const auto& jumps = data_->IncomeJumpLvs;
    // The search needs the jumps in ascending order. It finds the first jump above lv, so a level
    // equal to a jump counts as reached: for 0, 10 and 25, level 10 gives 2 reached and index 1.
    const auto reached = std::ranges::upper_bound(jumps, lv) - jumps.begin();
    if (reached == 0) throw std::out_of_range(fmt::format("No incomeJumpLv lv list found! id:{}", lv));
    return static_cast<int>(reached) - 1;
}

float MachineModel::GetIncomeJumpValue(int lv) const {
    const auto& values = data_->IncomeJumpValues;
    // This is the value of the last reached jump alone, not the product that GetIncome builds. The
    // empty case is caught first because GetValueOrLastOne throws for it.
    return values.empty() ? 1 : GetValueOrLastOne(values, GetIncomeJumpLvIndex(lv));
}

int MachineModel::GetIncomeJumpLv(int lv) const { return data_->IncomeJumpLvs[GetIncomeJumpLvIndex(lv)]; }

int MachineModel::GetNextIncomJumpLv(int lv) const {
    return GetValueOrLastOne(data_->IncomeJumpLvs, GetIncomeJumpLvIndex(lv) + 1);
}

int MachineModel::GetSpeedLv() const { return info_->speedLv; }

void MachineModel::SetSpeedLv(int lv) {
    if (lv == info_->speedLv) return;
    info_->speedLv = lv;
    EvtDispatcher::Trigger(Events::OnMachineSpeedLvChange, {shared_from_this(), lv});
}

bool MachineModel::SpeedLevelIsMax() const { return info_->speedLv >= ConstInt::EvoLveLv.back(); }

float MachineModel::GetSecPerCase(int lv) const {
    // The time falls by the same step at each level: 2 seconds with a step of 0.1 is 1.5 at level
    // 5. GetCurrentLvCasePerSec divides by the result, so the row must keep it above 0.
    return data_->SecPerCase - data_->SecPerCasePlus * static_cast<float>(lv);
}

BigInt MachineModel::GetCurrentLvSecPerCaseCost() const {
    return Grown(data_->SecPerCaseCost, data_->SecPerCaseCostPlus, info_->speedLv);
}

const std::vector<int>& MachineModel::GetNeedManagerLvByChapterId(int chapterOrder) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::vector<int> kBeyondTheTable{0, 1, 2, 2, 2, 2};
    return chapterOrder < std::ssize(needManagerLv_) ? needManagerLv_.at(chapterOrder) : kBeyondTheTable;
}

int MachineModel::GetNextSpeedLvManagerLv(int chapterOrder) const {
    // Only a next level that is itself in EvoLveLv needs a manager. If the list held 5 and 10,
    // speed level 9 would read the second entry of the chapter's group, and level 7 would give -1.
    // A group shorter than the list makes at() throw.
    const auto step = std::ranges::find(ConstInt::EvoLveLv, info_->speedLv + 1);
    if (step == ConstInt::EvoLveLv.end()) return -1;
    return GetNeedManagerLvByChapterId(chapterOrder).at(step - ConstInt::EvoLveLv.begin());
}

int MachineModel::GetMeshIndex() const {
    // The division drops the remainder, so the look changes once every MACHINE_MESH_LV_GAP levels,
    // and the clamp holds it at the last look.
    return std::clamp(info_->speedLv / Const::MACHINE_MESH_LV_GAP, 0, Const::MAX_MACHINE_MESH_LV);
}

int MachineModel::GetFrontPropNum() const { return info_->frontPropNum; }
void MachineModel::SetFrontPropNum(int cases) { info_->frontPropNum = cases; }
int MachineModel::GetBehindPropNum() const { return info_->behindPropNum; }
void MachineModel::SetBehindPropNum(int cases) { info_->behindPropNum = cases; }
