#include "features/village/panels/HouseFigures.h"

#include "engine/core/Format.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/village/model/VillageHouseModel.h"

QUELLAN_COMPONENT(HouseFigures);

void HouseFigures::Draw(const VillageHouseModel& house) {
    const SkillModel& skill = *house.GetSkill();
    const std::string bonus = skill.GetDesc(house.GetLv());
    incomeTxt_->SetText(Format("{0}/{1}", house.GetIncome_h().ToString(), Localize("Common_SingleHour")));
    durationTxt_->SetText(Localize("VillageHouse_Minutes", house.GetIncomeInterval_m()));
    bonusTxt_->SetText(skill.SkillType() == SkillType::LineIncomeUp ? Localize(skill.Name(), skill.ExtParam(), bonus)
                                                                    : Localize(skill.Name(), bonus));
    nextTxt_->SetText(house.GetIsMaxLevel() ? Localize("Common_Max") : skill.GetDesc(house.GetLv() + 1));
}

void HouseFigures::DrawUpgrade(const VillageHouseModel& house, SurpButton& button, bool marksShortfall) {
    button.SetInteractable(house.CanUpgrade());
    if (house.GetIsMaxLevel()) return button.SetTitle(Localize("DetailsPanel_MaxLv"));
    const char* format = marksShortfall && !house.CanUpgrade() ? "<color=\"#dc143C\">{0}</color>/{1}" : "{0}/{1}";
    button.SetTitle(Format(format, house.GetExp(), house.GetUpgradeCost(house.GetLv())));
}
