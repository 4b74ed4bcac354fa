/*
 * Works out the size, text and icon of a bonus from its table row and a level. GetParam rounds
 * what UnroundedParam computes by the row's calculation type, and GetDesc puts that number into
 * the text. AllLevel skills and money icons also read the current player, so `DataStatic::player`
 * must be set for them.
 */
#include "factory/model/SkillModel.h"

#include "data/ConstStr.h"
#include "data/DicStatic.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/Levels.h"
#include "factory/model/MachineModel.h"
#include "framework/localization/Localize.h"
#include "framework/utils/AppUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"

namespace {

constexpr int kShownAsPercentage = 1;
constexpr float kParamSteps = 1000;  ///< Parameters are rounded up to thousandths.

// An unknown id is logged and gets a default row, so that the constructor can still read `Lv` from
// it.
std::shared_ptr<const SkillData> SkillRow(int id) {
    if (auto row = DicStatic::GetSkillDataById(id)) return row;
    Log::Error(fmt::format("Wrong m_SkillData id:{}", id));
    return std::make_shared<SkillData>();
}

}  // namespace

SkillModel::SkillModel(int id, int lv, int maxLv) : data_(SkillRow(id)), lv_(lv + data_->Lv), maxLv_(maxLv) {}

// "12_3" gives id 12 and level 3, to which the row's own level is added; with fewer than two
// numbers `at` throws.
SkillModel::SkillModel(std::string_view skillStr, int maxLv)
    : SkillModel(TableText::Ints(skillStr, '_').at(0), TableText::Ints(skillStr, '_').at(1), maxLv) {}

SkillType SkillModel::SkillType() const { return static_cast<::SkillType>(data_->Type); }
int SkillModel::ExtParam() const { return data_->ExtParam; }
const std::string& SkillModel::Name() const { return data_->Name; }
int SkillModel::GetParamType() const { return data_->ParamType; }

float SkillModel::GetParam(int level) const {
    // Level 0 gives the bare base, unrounded, whatever the calculation type. At other levels
    // 0.1234 becomes 0.124.
    if (level == 0) return data_->BaseParam;
    return std::ceil(UnroundedParam(level) * kParamSteps) / kParamSteps;
}

float SkillModel::UnroundedParam(int level) const {
    const float step = data_->Params.at(0);
    const float gain = step * static_cast<float>(level);
    switch (static_cast<CalculationType>(data_->CalculationType)) {
        case CalculationType::LevelPower: return data_->BaseParam * Power(step, level);
        // Base 0, step 0.1, level 2 and a count of 5 give 0.2 * 5 + 1 = 2; a count of 0 gives 1.
        case CalculationType::AllLevel: return (data_->BaseParam + gain) * static_cast<float>(GetExtPraram()) + 1;
        case CalculationType::Default: return data_->BaseParam + gain;
    }
    // Reached with any other type: a single parameter is a gain per level without the base, so 0.5
    // gives 1.5 at level 3.
    return data_->Params.size() == 1 ? gain : GetValueOrLastOne(data_->Params, level);
}

int SkillModel::GetExtPraram() const {
    const PlayerModel& player = *DataStatic::player;
    const auto kind = static_cast<eMachineType>(ExtParam());
    if (kind == eMachineType::Farm) return player.GetCurrentUnlockedQuellanFieldsNum();
    if (kind == eMachineType::Harvest) return player.GetHarvesterIncomeCurrentLv();
    if (kind == eMachineType::CenterMachine) return player.GetCenterMachineCurrentIncomeLv();

    // Machines of this kind at income levels 3 and 4 give 7; with none the sum is 0.
    int levels = 0;
    for (const auto& machine : player.GetAllMachine()) {
        if (machine->GetMachineType() == kind) levels += machine->GetIncomeLv();
    }
    return levels;
}

std::string SkillModel::GetDesc(int lv) const {
    // A percentage of 0.25 is shown as 25.
    const float param = GetParamType() == kShownAsPercentage ? GetParam(lv) * 100 : GetParam(lv);
    if (TableText::IsNone(data_->Desc)) return Localize(ConstStr::SkillDesc + std::to_string(data_->Id), param);
    return Format(data_->Desc, SkillType() == ::SkillType::CPointOutputReduce ? param / 10 : param);
}

std::string SkillModel::GetIcon() const {
    // Only these two icons get a theme's ending; the others return before the player is needed.
    const bool showsMoney = data_->Icon == "ManagerTC/ic_data_outputPlus" || data_->Icon == "Common/Money";
    if (!showsMoney) return data_->Icon;
    const ThemeType theme = DataStatic::player->GetCurrentNormalChapter()->GetThemeType();
    return fmt::format("{}_{}", data_->Icon, EnumName(AppUtils::GetThemeType(ThemeImgType::Money, theme)));
}
