/*
 * Lists the houses of the current village chapter and lets the player unlock, upgrade or visit one
 * from its row. The panel hands the houses to the list, and a row keeps the house it was last
 * given, so that its button callbacks act on that one. Unlocking and tapping the icon both move
 * the camera to the house and close the panel, while an upgrade redraws the row in place.
 */
#include "features/village/panels/VillageHouseRootPanel.h"

#include "engine/core/Format.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/ManagerModel.h"
#include "factory/scene/CameraMovementController.h"
#include "factory/scene/ChapterCom.h"
#include "features/village/model/VillageChapterManager.h"
#include "features/village/model/VillageHouseModel.h"
#include "features/village/scene/VillageHouseCom.h"
#include "framework/ui/widgets/UIShader.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "scenes/S1.h"

QUELLAN_COMPONENT(VillageHouseRootPanelCom);
QUELLAN_COMPONENT(VillageHouseItemCom);

namespace {

// The house must have a manager, but the manager may lack the skill, which counts as off. Level 1
// is off as well; level 2 is the first that collects.
bool CollectsByItself(const std::shared_ptr<VillageHouseModel>& house) {
    const auto manager = DataStatic::player->GetManagerByVillageHouse(house);
    const auto skill = FirstWith(manager->GetSkills(), &SkillModel::SkillType, SkillType::VillageHouseIncomAuto);
    return skill && skill->Lv() > 1;
}

}  // namespace

void VillageHouseRootPanel::Init() {
    CloseOn(m_panel->CloseBtn);
    m_panel->Houses->SetData<VillageHouseItem>(VillageChapterManager::Inst().GetCurChapterAllVillageHouse());
}

void VillageHouseItem::Init() {
    m_panel->IconBtn->onClick.Set(Bind(this, &VillageHouseItem::HouseBtnCB));
    m_panel->UnlockBtn->onClick.Set(Bind(this, &VillageHouseItem::UnlockBtnCB));
    m_panel->UpgradeBtn->onClick.Set(Bind(this, &VillageHouseItem::UpgradeBtnCB));
}

void VillageHouseItem::UpdateView(int, const Element& house) {
    house_ = house;
    const std::string name = Localize(house->GetName());
    m_panel->NameTxt->SetText(name);
    m_panel->IconImg->SetSprite(house->GetHouseIcon() + "_blue");
    m_panel->CornerTxt->SetText(
        Localize(DataStatic::player->GetVillageChapterById(house->GetChapterId())->GetDisplayName()));
    SetShown(m_panel->Figures, house->IsOpen());
    SetShown(m_panel->BottomObj, house->IsOpen());
    // The button and the lock text never show together: one needs GetCanUnlock to be true, the
    // other false.
    SetShown(m_panel->UnlockBtn, house->GetCanUnlock() && !house->GetIsUnlock());
    SetShown(m_panel->LockTxt, !house->GetCanUnlock());
    if (house->IsOpen()) return UpdateUnlockView();

    UIShader::SetUIGray(m_panel->IconImg);
    m_panel->LvTxt->SetText("LV.0");
    m_panel->LockTxt->SetText(Localize("VillageBuilding_Require", name));
}

void VillageHouseItem::UpdateUnlockView() {
    // Undoes the grey that UpdateView gives a closed house, in case this row was drawn that way
    // before.
    UIShader::Recovery(m_panel->IconImg);
    // The stored level counts from zero: 0 reads LV.1, which leaves LV.0 for houses that are not
    // open.
    m_panel->LvTxt->SetText(Format("LV.{0}", house_->GetLv() + 1));
    m_panel->Figures->Draw(house_);
    HouseFigures::DrawUpgrade(*house_, *m_panel->UpgradeBtn, false);
    m_panel->AutoTxt->SetText(CollectsByItself(house_) ? "<color=\"#15DA56\">" + Localize("Common_On") + "</color>"
                                                       : "<color=\"#FF0000\">" + Localize("Common_Off") + "</color>");
}

void VillageHouseItem::HouseBtnCB() {
    const auto inScene = S1::inst->chapterCom->GetVillageHouseCom(house_->GetId());
    CameraMovementController::MoveTo(inScene->Owner().Position());
    Mgr::uiMgr->Close<VillageHouseRootPanel>();
}

void VillageHouseItem::UnlockBtnCB() {
    house_->SetIsUnlock(true);
    HouseBtnCB();
}

void VillageHouseItem::UpgradeBtnCB() {
    house_->Upgrade();
    UpdateUnlockView();
}
