/*
 * Combines a house's table row, its save record and the skills that apply to it. Construction
 * loads the skills, then restores delivered materials and rewards from the record, or creates and
 * stores them if it has none. Times are worked out on request from the number of finished stages
 * and the managers' speed skill. Needs are kept as the table lists them and reduced each time they
 * are read, so a changed saving shows at once.
 */
#include "features/construction/model/ConstructionOrderModel.h"

#include <array>
#include <cmath>

#include "data/Const.h"
#include "data/DicStatic.h"
#include "data/TableText.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "factory/model/ManagerModel.h"
#include "features/village/model/VillageChapterManager.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"

namespace {

// Shares of the whole build time, by the stages finished.
constexpr std::array kStageShare{0.3f, 0.3f, 0.3f, 0.1f, 0.0f};
// Each entry is the sum of kStageShare from the same position to the end, as in 0.3 + 0.3 + 0.1 =
// 0.7 after one stage, so the two must change together. The fifth entry serves a house with all
// four stages done.
constexpr std::array kRemainingShare{1.0f, 0.7f, 0.4f, 0.1f, 0.0f};

/// A money reward is listed in minutes of income, and varies by this many either way.
constexpr float kMoneySpread = 0.1f;

// The defaults go in first, so that they cannot overwrite the two values given here.
std::shared_ptr<ConstructionOrderInfo> NewRecord(int houseId, int lv) {
    auto record = std::make_shared<ConstructionOrderInfo>();
    record->InitDefault();
    record->HouseId = houseId;
    record->Lv = lv;
    return record;
}

// Rounds up, so a saving never makes a need smaller than the exact share: 10 with 0.25 saved is
// 7.5 and becomes 8. A need of 1 stays 1 for any saving from 0 up to, but not including, 1.
int Reduced(int need) {
    const float saved = VillageChapterManager::Inst().GetConstructionPlusBySkillType(SkillType::ConsumableReduction);
    return static_cast<int>(std::ceil((1 - saved) * static_cast<float>(need)));
}

/// What skills add to a reward.
struct RewardBonus {
    // Starts at 1 so that no skills means no change. Shares are added to it, not multiplied with
    // each other: 0.2 and 0.3 give 1.5.
    float factor = 1;
    int flat = 0;

    void Add(const ModelList<SkillModel>& skills, SkillType type) {
        for (const auto& skill : skills) {
            if (skill->SkillType() != type) continue;
            const float param = skill->GetParam(skill->Lv());
            // Parameter type 0 is a fixed amount, cut to a whole number; any other type is a
            // share.
            if (skill->GetParamType() == 0) {
                flat += static_cast<int>(param);
            } else {
                // The managers' money skill holds a whole multiplier, so only its part above 1 is
                // added. A value of 1.5 beside a share of 0.2 gives 1 + 0.5 + 0.2 = 1.7.
                factor += type == SkillType::ConstructionMoney ? param - 1 : param;
            }
        }
    }
};

bool IsHouseExperience(const PropModel& prop) {
    return prop.GetPropType() == PropType::Items && prop.GetType2() == static_cast<int>(ItemType::Exp);
}

}  // namespace

ConstructionOrderModel::ConstructionOrderModel(int houseId, int lv) : ConstructionOrderModel(NewRecord(houseId, lv)) {}

ConstructionOrderModel::ConstructionOrderModel(std::shared_ptr<ConstructionOrderInfo> info)
    : info_(std::move(info)), data_(DicStatic::GetConstructOrder(info_->HouseId - 1)) {
    // Must come before InitRewardProps, because a new order rolls its rewards with these skills
    // and then keeps the result in the record.
    UpdateSkill();
    InitConsumeProps();
    InitRewardProps();
    // Stages are parted by semicolons, and the materials within a stage by commas.
    for (const std::string_view stage : TableText::Entries(data_->StepNeed, ';')) {
        targetProps_.push_back(PropModel::ParseList(stage, ','));
    }
}

int ConstructionOrderModel::GetHouseId() const { return data_->Id; }
const std::string& ConstructionOrderModel::GetName() const { return data_->Name; }
const std::string& ConstructionOrderModel::GetIconUrl() const { return data_->Icon; }
int ConstructionOrderModel::GetStarLevel() const { return data_->StarLevel; }
const std::string& ConstructionOrderModel::GetAddiction() const { return data_->Addiction; }
const std::string& ConstructionOrderModel::GetBarshIds() const { return data_->BarshIds; }
const std::string& ConstructionOrderModel::GetCost() const { return data_->Cost; }
const std::string& ConstructionOrderModel::GetUnlockStr() const { return data_->NeedChapterId; }

bool ConstructionOrderModel::IsFinished() const { return GetStage() >= Const::MaxConstructionOrderStage; }

float ConstructionOrderModel::GetMaxTime() const {
    const auto speed = FirstWith(extSkills_, &SkillModel::SkillType, SkillType::ConstructionSpeed);
    return static_cast<float>(data_->TotalTime) / (speed ? speed->GetParam(speed->Lv()) : 1);
}

// With one stage finished and 3600 seconds in all, the current stage takes 0.3 of them, 1080, and
// the residue is 0.7, 2520. A stage count above 4 makes at() throw.
float ConstructionOrderModel::GetTotalTime() const { return kStageShare.at(GetStage()) * GetMaxTime(); }
float ConstructionOrderModel::GetResidueTime() const { return kRemainingShare.at(GetStage()) * GetMaxTime(); }

// Skipped seconds count as elapsed ones: a stage of 1080 seconds, begun 300 ago with 200 skipped,
// has 580 left. The result stops at 0, which is also the answer when no stage runs, so 0 alone
// does not tell the two apart.
float ConstructionOrderModel::GetOrderTime() const {
    if (info_->BuildTime.empty()) return 0;
    const double elapsed = TimeUtils::GetTimeSub(Clock::Now(), TimeUtils::GetDateTime(info_->BuildTime));
    return std::max(GetTotalTime() - static_cast<float>(elapsed + GetAccelTime()), 0.0f);
}

void ConstructionOrderModel::SetConsumeProps(PropList props) {
    info_->ConsumeProps = PropModel::Model2Info(props);
    consumeProps_ = std::move(props);
}

PropPtr ConstructionOrderModel::GetConsumeProp(int propId) const { return PropModel::Find(consumeProps_, propId); }

// Money rolled as 500 at an income of 100 pays 1500 once the income is 300. The scaled money is a
// new prop, so the stored roll stays as it was and repeated calls do not compound; the other
// rewards are shared with the stored list. A stored income that cannot be parsed also leaves the
// rewards as rolled.
PropList ConstructionOrderModel::GetRewardProps() const {
    const auto rolledOn = BigInt::TryParse(info_->RewardIncome);
    const BigInt income = DataStatic::player->GetSumIncome();
    // Where nothing earns, such as the village, it pays as rolled.
    if (!rolledOn || *rolledOn <= 0 || income <= 0) return rewardProps_;
    PropList rewards;
    for (const PropPtr& reward : rewardProps_) {
        rewards.push_back(reward->GetPropId() == Const::Money
                              ? PropModel::New(Const::Money, reward->GetPropNum() * income / *rolledOn)
                              : reward);
    }
    return rewards;
}

void ConstructionOrderModel::SetRewardProps(PropList props) {
    info_->RewardProps = PropModel::Model2Info(props);
    rewardProps_ = std::move(props);
}

PropList ConstructionOrderModel::GetMaxMaterialProps() const {
    return PropModel::ParseList(data_->MaterialMaxNum, ',');
}

// Makes new props throughout, so callers may change the result without touching the table's needs
// in targetProps_.
std::vector<PropList> ConstructionOrderModel::GetTargetProps() const {
    std::vector<PropList> stages;
    for (const PropList& needs : targetProps_) {
        PropList& reduced = stages.emplace_back();
        for (const PropPtr& need : needs) {
            reduced.push_back(PropModel::New(need->GetPropId(), Reduced(need->GetPropNumToInt())));
        }
    }
    return stages;
}

int ConstructionOrderModel::GetTargetProp(int stage, int propId) const {
    // The cap on the stage lets a finished house be asked about too. It relies on the table
    // listing at least one stage.
    const PropPtr need = PropModel::Find(targetProps_.at(std::min<int>(stage, std::ssize(targetProps_) - 1)), propId);
    return Reduced(need ? need->GetPropNumToInt() : 1);
}

// Each stage is rounded up before the sum, so the total can exceed a reduction of the whole: two
// stages of 3 with 0.25 saved need 3 each, 6 together, where 6 reduced at once would be 5.
PropList ConstructionOrderModel::GetTargetProps(int from, int to) const {
    const std::vector<PropList> stages = GetTargetProps();
    PropList sum;
    for (int stage = from; stage < to && stage < std::ssize(stages); ++stage) {
        for (const PropPtr& need : stages.at(stage)) {
            if (const PropPtr known = PropModel::Find(sum, need->GetPropId())) {
                // Adds into a prop of the fresh list made above, not into the stored needs.
                known->SetPropNum(known->GetPropNum() + need->GetPropNum());
            } else {
                sum.push_back(need);
            }
        }
    }
    return sum;
}

// TotalNeed supplies only which materials there are and their order. Its amounts are replaced by
// the reduced sums over the stages, or by 0 if no stage lists the material.
PropList ConstructionOrderModel::GetAllCostProps() const {
    const PropList needs = GetTargetProps(0, Const::MaxConstructionOrderStage);
    PropList materials = PropModel::ParseList(data_->TotalNeed, ',');
    for (const PropPtr& material : materials) {
        const PropPtr need = PropModel::Find(needs, material->GetPropId());
        material->SetPropNum(need ? need->GetPropNum() : 0);
    }
    return materials;
}

// Both lists are cleared first, so that repeated calls do not pile up skills. Rewards already
// rolled are not rolled again.
void ConstructionOrderModel::UpdateSkill() {
    skills_.clear();
    for (const int id : TableText::Ints(GetAddiction(), ',')) {
        skills_.push_back(std::make_shared<SkillModel>(id, info_->Lv, Const::BlueprintMaxLv));
    }
    extSkills_.clear();
    for (const auto& manager : DataStatic::player->GetManagersByManagerType(eManagerType::Construction)) {
        std::ranges::copy(manager->GetSkills(), std::back_inserter(extSkills_));
    }
}

void ConstructionOrderModel::InitConsumeProps() {
    PropList delivered = PropModel::Info2Model(info_->ConsumeProps);
    // A new order starts with an entry of 0 for each material in TotalNeed, so that later lookups
    // by material find one.
    if (delivered.empty()) {
        delivered = PropModel::ParseList(data_->TotalNeed, ',');
        for (const PropPtr& material : delivered) material->SetPropNum(0);
    }
    SetConsumeProps(std::move(delivered));
}

void ConstructionOrderModel::InitRewardProps() {
    PropList rewards = PropModel::Info2Model(info_->RewardProps);
    // Stored rewards are kept, so loading an order again does not change its roll. The income is
    // saved together with a new roll, because GetRewardProps scales the money by it.
    if (rewards.empty()) {
        rewards = PropModel::ParseList(data_->Rewards, ',');
        for (const PropPtr& reward : rewards) reward->SetPropNum(RollReward(*reward));
        info_->RewardIncome = DataStatic::player->GetSumIncome().ToString();
    }
    SetRewardProps(std::move(rewards));
}

// Rewards other than honor, money and house experience get no bonus and come out as listed.
BigInt ConstructionOrderModel::RollReward(const PropModel& listed) const {
    BigInt amount = listed.GetPropNum();
    RewardBonus bonus;
    const auto addSkills = [&](SkillType own, SkillType ofManagers) {
        bonus.Add(skills_, own);
        bonus.Add(extSkills_, ofManagers);
    };
    if (listed.GetPropId() == Const::Honor) {
        addSkills(SkillType::HonorBonus, SkillType::HonorBonus);
    } else if (listed.GetPropId() == Const::Money) {
        // A listing of 5 gives between 4.9 and 5.1 minutes, so an income of 200 yields about 980
        // to 1020 before skills.
        const float minutes = amount.ToFloat() + Random::Range(-kMoneySpread, kMoneySpread);
        amount = NumberUtils::Mutifloat(DataStatic::player->GetSumIncome(), minutes);
        addSkills(SkillType::MoneyBonus, SkillType::ConstructionMoney);
    } else if (IsHouseExperience(listed)) {
        // Set before the skills are added, since an assignment after them would wipe out their
        // fixed amounts.
        bonus.flat = -1;  // The table lists one more than is paid.
        addSkills(SkillType::ExpBonus, SkillType::ExpBonus);
    }
    // The fixed part is added after the factor and is not scaled by it: 20 experience at 1.5 gives
    // 30, less 1 is 29.
    return NumberUtils::Mutifloat(amount, bonus.factor) + bonus.flat;
}
