/*
 * Turns a house's numbers into the texts of the figures and of the upgrade button. Both methods
 * read the model afresh and keep no copy of it, so they have to be called again after a change to
 * the house.
 */
#include "features/village/panels/HouseFigures.h"

#include "engine/core/Format.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "features/village/model/VillageHouseModel.h"
#include "framework/utils/NumberUtils.h"
#include "player/DataStatic.h"
#include "shop/model/ShopModel.h"

QUELLAN_COMPONENT(HouseFigures);

namespace {

std::string PerHour(const BigInt& coins) { return Format("{0}/{1}", coins.ToString(), Localize("Common_SingleHour")); }

}  // namespace

void HouseFigures::Draw(const std::shared_ptr<VillageHouseModel>& model) {
    const VillageHouseModel& house = *model;
    const SkillModel& skill = *house.GetSkill();
    const std::string bonus = skill.GetDesc(house.GetLv());
    incomeTxt_->SetText(PerHour(house.GetIncome_h()));
    // An hour away pays more than an hour played: the owner's bonus and the offline bonus count only then.
    const float offlineBonus = DataStatic::shop->GetOfflineBonus();
    const float factor = ChapterModel::HouseOwnerFactor(model) * offlineBonus;
    // The factor is named in the caption unless it is exactly 1, when being away pays no extra.
    awayCaption_->SetText(factor == 1 ? Localize("VillageHouse_Away")
                                      : Localize("VillageHouse_AwayBoost", FormatNumber(factor, "0.##")));
    awayTxt_->SetText(PerHour(NumberUtils::Mutifloat(ChapterModel::HouseAwayIncome_h(model), offlineBonus)));
    durationTxt_->SetText(Localize("VillageHouse_Minutes", house.GetIncomeInterval_m()));
    // The text of this skill type takes one value more, and it goes before the bonus.
    bonusTxt_->SetText(skill.SkillType() == SkillType::LineIncomeUp ? Localize(skill.Name(), skill.ExtParam(), bonus)
                                                                    : Localize(skill.Name(), bonus));
    nextTxt_->SetText(house.GetIsMaxLevel() ? Localize("Common_Max") : skill.GetDesc(house.GetLv() + 1));
}

void HouseFigures::DrawUpgrade(const VillageHouseModel& house, SurpButton& button, bool marksShortfall) {
    button.SetInteractable(house.CanUpgrade());
    // Has to come before the price is read, since the top level has none to pay. From here on, a
    // house that cannot upgrade is just short of experience: 30 held against 50 reads 30/50, with
    // the 30 coloured if the shortfall is to be marked.
    if (house.GetIsMaxLevel()) return button.SetTitle(Localize("DetailsPanel_MaxLv"));
    const char* format = marksShortfall && !house.CanUpgrade() ? "<color=\"#dc143C\">{0}</color>/{1}" : "{0}/{1}";
    button.SetTitle(Format(format, house.GetExp(), house.GetUpgradeCost(house.GetLv())));
}
