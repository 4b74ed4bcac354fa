/*
 * Draws one blueprint as a list row and passes its clicks on. UpdateView stores the model, fills
 * the parts common to both states and then draws the locked or the unlocked side, with grade 0
 * meaning locked. The click handlers read the stored model when pressed, so they are bound once in
 * Init and follow whatever blueprint the row was given last.
 */
#include "features/construction/panels/BlueprintItem.h"

#include "data/Const.h"
#include "engine/core/Format.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/construction/panels/BlueprintPanel.h"
#include "features/construction/panels/MaterialRows.h"
#include "features/village/model/VillageHouseModel.h"
#include "framework/ui/widgets/UIShader.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"

QUELLAN_COMPONENT(StarRow);
QUELLAN_COMPONENT(BlueprintItemCom);

namespace {

std::string VillageNameOf(int houseId) {
    const auto house = DataStatic::player->GetVillageHouseById(houseId);
    return house ? Localize(DataStatic::player->GetVillageChapterById(house->GetChapterId())->GetDisplayName()) : "";
}

}  // namespace

void StarRow::SetStars(int stars) {
    // With 3 stars and 5 children, positions 0 to 2 are on and the rest off. Each child is set
    // either way, so a row that showed more stars before is corrected.
    for (int index = 0; index < Owner().ChildCount(); ++index) Owner().Child(index)->SetActive(index < stars);
}

void BlueprintItem::Init() {
    m_panel->UnlockBtn->onClick.Set(Bind(this, &BlueprintItem::Unlock));
    m_panel->EvolveBtn->onClick.Set(Bind(this, &BlueprintItem::OpenDetails));
    // A press must open the details while the button is set not interactable as well, so both
    // handlers are bound.
    m_panel->EvolveBtn->onClickDisModel = Bind(this, &BlueprintItem::OpenDetails);
    m_panel->VillageIconBtn->onClick.Set(Bind(this, &BlueprintItem::OpenDetails));
}

void BlueprintItem::UpdateView(int, const Element& blueprint) {
    model_ = blueprint;
    m_panel->Title->SetText(Localize(model_->GetName()));
    m_panel->VillageName->SetText(VillageNameOf(model_->GetId()));
    m_panel->VillageIcon->SetSprite(model_->GetIconUrl());
    m_panel->Stars->SetStars(model_->GetStarLevel());

    const bool isLocked = model_->GetGrade() == 0;
    SetShown(m_panel->BrashBg, isLocked);
    // The next three split the locked state by cause. A blueprint that can be obtained but not yet
    // unlocked shows PiecesTip; one that cannot be obtained shows ErrorTip with its reason.
    SetShown(m_panel->UnlockBtn, isLocked && model_->CanUnlock());
    SetShown(m_panel->ErrorTip, isLocked && !model_->CanGetBluePrint());
    SetShown(m_panel->PiecesTip, isLocked && model_->CanGetBluePrint() && !model_->CanUnlock());
    // At the top grade there is nothing to upgrade to, so the arrow goes; the icon still opens the
    // details.
    SetShown(m_panel->EvolveBtn, !isLocked && model_->GetGrade() != Const::MaxVillageGrade);
    SetShown(m_panel->LvBg, !isLocked);
    SetShown(m_panel->Desc, !isLocked);
    SetShown(m_panel->Material, !isLocked);
    SetShown(m_panel->Potential, !isLocked);
    isLocked ? DrawLocked() : DrawUnlocked();
}

void BlueprintItem::DrawLocked() {
    UIShader::SetUIGray(m_panel->VillageIcon);
    m_panel->BrashNum->SetText(Format("{0}/{1}", model_->GetBrashNum(), BlueprintModel::MaxBrashNum()));
    m_panel->ErrorTip->SetText(model_->GetLockedDesc());
}

void BlueprintItem::DrawUnlocked() {
    // Undoes the grey that DrawLocked may have left on this row's icon.
    UIShader::Recovery(m_panel->VillageIcon);
    // The arrow still opens the blueprint, but it only looks ready when the upgrade can be made.
    m_panel->EvolveBtn->SetInteractable(model_->CanUpgrade());
    m_panel->Lv->SetText(Localize("Common_Lv", model_->GetGrade()));
    m_panel->Desc->SetText(Localize("ConstructionPanel_BuildTime", TimeUtils::GetTimeStrExact(model_->GetMaxTime())));
    m_panel->Materials->SetData<PropItemReward>(model_->GetAllCostProps());
    m_panel->Rewards->SetData<PropItemReward>(model_->GetRewardProps());
}

void BlueprintItem::Unlock() {
    // Checked again on the press, because the button reflects the state at the last draw.
    if (model_->CanUnlock()) ConstructionManager::Inst().SetBlueprintStage(model_->GetId(), 1);
}

void BlueprintItem::OpenDetails() { BlueprintPanel::OpenUI(model_); }
