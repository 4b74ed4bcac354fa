/*
 * Shows a locked machine with its price and builds it when the button is pressed.
 * AddMachineBuildPanel hands over the model, draws it, and on the first draw also starts the
 * tutorial step and moves the camera. Building unlocks the machine, converts old stock, and swaps
 * this pop-up for the machine's upgrade panel.
 */
#include "screens/machines/MachineBuildPanel.h"

#include "data/Const.h"
#include "data/ImgNameConst.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/MachineModel.h"
#include "factory/scene/CameraMovementController.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "screens/machines/MachinePanel.h"
#include "screens/machines/UpgradeLooks.h"
#include "services/ads/panels/MoneyPanel.h"

QUELLAN_COMPONENT(MachineBuildPanelCom);

void MachineBuildPanel::RefineStock(const MachineModel& machine) {
    constexpr int kLastLine = 3;
    if (machine.GetPositionId() != kLastLine) return;
    if (machine.GetMachineType() == eMachineType::Fry)
        DataStatic::player->ChangeWareHouseProp(Const::Cutted, Const::Fried);
    if (machine.GetMachineType() == eMachineType::Pack)
        DataStatic::player->ChangeWareHouseProp(Const::Fried, Const::Packed);
}

void MachineBuildPanel::AddMachineBuildPanel(std::shared_ptr<MachineModel> machine) {
    const auto panel = Mgr::uiMgr->Add<MachineBuildPanel>();
    // A panel that already holds a model is merely redrawn with the new one, without a second
    // tutorial start or camera move.
    const bool isFirstDraw = !panel->machineModel_;
    panel->machineModel_ = std::move(machine);
    panel->InitView();
    if (!isFirstDraw) return;

    panel->isGuided_ = !GuideManager::isPass(GuideId::BuildSlicer);
    if (panel->isGuided_) GuideManager::Ins().StartGuide(GuideId::BuildSlicer, panel->m_panel->BuildBtn->OwnerRef());
    CameraMovementController::MoveTo(UpgradeLooks::InScene(*panel->machineModel_)->Position());
}

void MachineBuildPanel::Init() {
    HoldMask();
    m_panel->CloseBtn->onClick.Add(Bind(this, &MachineBuildPanel::CloseCB));
    m_panel->BuildBtn->onClick.Add(Bind(this, &MachineBuildPanel::BuildBtnCB));
    m_panel->BuildBtn->onClickDisModel = [] { MoneyPanel::AddMoneyPanel(); };
    m_panel->CostIcon->SetSprite(UpgradeLooks::MoneyIcon());
    // Money may come in while the pop-up is open, and the build button has to become usable then.
    Listen(Events::OnCurrencyChange, Bind(this, &MachineBuildPanel::InitView));
}

void MachineBuildPanel::InitView() {
    const MachineModel& machine = *machineModel_;
    m_panel->Title->SetText(machine.GetAssetName(false));
    m_panel->SubTitle->SetText(machine.GetMachineDesc());
    m_panel->MachineIcon->SetSprite(UpgradeLooks::MachinePicture(ImgNameConst::MachineIcon, machine));
    m_panel->BuildBtn->SetInteractable(DataStatic::player->GetCurrentMoney() >= machine.GetUnlockCost());
    m_panel->Cost->SetText(StringUtils::GetNumStr(machine.GetUnlockCost()));
}

void MachineBuildPanel::BuildBtnCB() {
    // The unlock has to come first: MachinePanel lists unlocked machines alone, and browsing
    // starts from this machine's place in that list.
    DataStatic::player->UnlockMachineById(machineModel_->GetId());
    RefineStock(*machineModel_);
    MachinePanel::AddMachinePanel(machineModel_);
    CloseCB();
    if (!GuideManager::isPass(GuideId::BuildSlicer)) GuideManager::Ins().NextGuideModel(true);
}

void MachineBuildPanel::CloseCB() {
    // A second call, such as a close press after the build has closed the panel, must not move the
    // tutorial on again.
    if (!IsOpen()) return;
    CloseSelf();
    if (isGuided_) GuideManager::Ins().NextGuideModel(false);
}
