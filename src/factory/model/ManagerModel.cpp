/*
 * Joins a manager's saved cards and level with their table row, and answers what their skills are
 * worth at a given level. Skills are built once from the row's entries and keep a level of their
 * own, which SetLv brings into line with the record. Being hired is not stored separately but
 * follows from the number of used cards, so SetUsedCardNum is also what hires.
 */
#include "factory/model/ManagerModel.h"

#include "data/Const.h"
#include "data/DicStatic.h"
#include "factory/model/Levels.h"
#include "framework/events/EvtDispatcher.h"
#include "save/PlayerInfo.h"

namespace {

// Ids from here to Const::SupermarketManagerId map onto eAdvancedModel by position: 14 is StarPer,
// 15 is OrderCDSub. Reordering either the ids or the enum changes who has which talent.
constexpr int kFirstAdvancedManagerId = 14;

ModelList<SkillModel> BuildSkills(const std::vector<std::string>& entries, int lv) {
    ModelList<SkillModel> skills;
    for (const std::string& entry : entries) {
        if (TableText::IsNone(entry)) continue;
        // Only the part before the first underscore is the skill's id: "7_2" gives 7.
        const int id = TableText::Int(TableText::Entries(entry, '_').front());
        skills.push_back(std::make_shared<SkillModel>(id, lv, Const::MANAGER_MAX_LEVEL));
    }
    return skills;
}

float ParamOf(const ModelList<SkillModel>& skills, SkillType type, int lv) {
    const auto skill = FirstWith(skills, &SkillModel::SkillType, type);
    // The level comes from the caller rather than the skill, so a panel can ask about a level not
    // yet reached. A missing skill yields 0, which ForkliftModel::BaseSpeed relies on to keep the
    // plain speed.
    return skill ? skill->GetParam(lv) : 0;
}

std::string CardSprite(std::string_view name) { return fmt::format("Texture/ManagerCard/card_{}", name); }

}  // namespace

// data_ must be initialised before the two skill lists, which read its entries.
ManagerModel::ManagerModel(std::shared_ptr<ManagerInfo> info)
    : info_(std::move(info)),
      data_(DicStatic::GetManagerDataById(info_->id)),
      skills_(BuildSkills(data_->Skill, info_->lv)),
      advSkills_(BuildSkills(data_->AdvancedProperties, info_->lv)) {}

int ManagerModel::GetId() const { return info_->id; }
const std::string& ManagerModel::GetName() const { return data_->Name; }
int ManagerModel::GetStar() const { return data_->Star; }

std::string ManagerModel::GetStarStr(int star) {
    constexpr std::array kColours{"blue", "purple", "yellow"};
    // A rarity outside 0 to 2 gives an empty word instead of reading past the array.
    return star >= 0 && star < std::ssize(kColours) ? kColours[star] : "";
}

eManagerType ManagerModel::GetManagerType() const { return static_cast<eManagerType>(data_->ManagerType); }

eMachineType ManagerModel::GetMachineType() const {
    switch (GetManagerType()) {
        case eManagerType::Wash: return eMachineType::Wash;
        case eManagerType::Cut: return eMachineType::Cut;
        case eManagerType::Fry: return eMachineType::Fry;
        case eManagerType::Pack: return eMachineType::Pack;
        default: return eMachineType::None;
    }
}

int ManagerModel::GetPositionId() const { return data_->PositionId; }

eAdvancedModel ManagerModel::GetManagerAdvModel() const {
    if (GetId() < kFirstAdvancedManagerId || GetId() > Const::SupermarketManagerId) return eAdvancedModel::None;
    return static_cast<eAdvancedModel>(GetId() - kFirstAdvancedManagerId + 1);
}

// A manager of rarity 0 named "Ann" gets "Texture/ManagerCard/card_blue_Ann".
std::string ManagerModel::GetCard() const { return CardSprite(GetStarStr(GetStar()) + "_" + GetName()); }
std::string ManagerModel::GetCardDis() const { return CardSprite("bg_dis"); }
std::string ManagerModel::GetCardDisShadow() const { return CardSprite(GetName() + "_dis"); }

int ManagerModel::GetusedCardNum() const { return info_->usedCardNum; }

void ManagerModel::SetUsedCardNum(int cards) {
    // Worked out before the write, since IsUnlocked reads the very number that changes. Going from
    // 0 to 3 cards hires and raises both events; going from 3 to 5 raises neither.
    const bool hires = !IsUnlocked() && cards > 0;
    info_->usedCardNum = cards;
    if (!hires) return;
    EvtDispatcher::Trigger(Events::OnUnlockManager, {shared_from_this()});
    EvtDispatcher::Trigger(Events::OnRefreshMgrCard, {shared_from_this()});
}

int ManagerModel::GetUnusedCardNum() const { return info_->unusedCardNum; }
void ManagerModel::SetUnusedCardNum(int cards) { info_->unusedCardNum = cards; }

int ManagerModel::GetLv() const { return info_->lv; }

void ManagerModel::SetLv(int lv) {
    if (lv == info_->lv) return;
    info_->lv = lv;
    // The skills follow before the event is raised, so a listener finds them at the new level.
    for (const auto& skill : skills_) skill->SetLv(lv);
    for (const auto& skill : advSkills_) skill->SetLv(lv);
    EvtDispatcher::Trigger(Events::OnManagerLvChange, {shared_from_this()});
}

// The level is the index into the list: with 10, 20 and 40, level 1 takes 20 and level 5 still
// takes 40.
int ManagerModel::GetUpgradeCard(int lv) const { return GetValueOrLastOne(data_->UpgradeCard, lv); }

CostRes ManagerModel::GetUpgradeCost(int lv) const {
    return {eRes::OrderCoin, GetValueOrLastOne(data_->UpgradeRes, lv)};
}

bool ManagerModel::IsAutoOrder() const { return info_->autoOrder; }
void ManagerModel::SetAutoOrder(bool on) { info_->autoOrder = on; }

float ManagerModel::GetParamBySkillType(SkillType type, int lv) const { return ParamOf(skills_, type, lv); }
float ManagerModel::GetAdvParamBySkillType(SkillType type, int lv) const { return ParamOf(advSkills_, type, lv); }
