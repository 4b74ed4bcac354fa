/*
 * Shows one house with the camera on it, steps to the other open houses and upgrades the one on
 * show. AddVillageHousePanel opens the panel and gives it a house at once, since the redraws and
 * the upgrade button read house_. A close button starts Leave, which plays the way out, and the
 * end of CloseTween then calls CloseSelf.
 */
#include "features/village/panels/VillageHousePanel.h"

#include "engine/core/Format.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/CameraMovementController.h"
#include "factory/scene/ChapterCom.h"
#include "features/village/model/VillageChapterManager.h"
#include "features/village/model/VillageHouseModel.h"
#include "features/village/scene/VillageHouseCom.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "scenes/S1.h"
#include "screens/managers/ManagerNode.h"

QUELLAN_COMPONENT(VillageHousePanelCom);

namespace {

constexpr Vec3 kPunch{0, 20, 0};
constexpr float kPunchSeconds = 0.15f;

}  // namespace

void VillageHousePanel::AddVillageHousePanel(std::shared_ptr<VillageHouseModel> house) {
    const auto panel = Mgr::uiMgr->Add<VillageHousePanel>();
    panel->ShowHouse(std::move(house));
    if (!GuideManager::isPass(GuideId::UpgradeHouse)) {
        GuideManager::Ins().InspectGuide(GuideId::UpgradeHouse, &panel->m_panel->UpgradeBtn->Owner());
    }
}

void VillageHousePanel::Init() {
    m_panel->MaskBtn->onClick.Set(Bind(this, &VillageHousePanel::CloseBtnCB));
    m_panel->CloseBtn->onClick.Set(Bind(this, &VillageHousePanel::CloseBtnCB));
    m_panel->LeftBtn->onClick.Set(Closure(this, [this] { Step(-1); }));
    m_panel->RightBtn->onClick.Set(Closure(this, [this] { Step(1); }));
    m_panel->UpgradeBtn->onClick.Set(Bind(this, &VillageHousePanel::UpgradeBtnCB));
    m_panel->BeginTween->onComplete.Set(Closure(this, [this] { Punch(); }));
    m_panel->CloseTween->onComplete.Set(Bind(this, &VillageHousePanel::CloseSelf));
    Listen(Events::OnRefreshMgrCard, Bind(this, &VillageHousePanel::UpdateInfoView));
    Tween::Fade(m_panel->MainBg, 1, FadeSeconds());
}

void VillageHousePanel::Close() {
    ZoomOut();
    UIPanel::Close();
    EvtDispatcher::Trigger(Events::ShowUnlockManger, {-1});
}

void VillageHousePanel::ShowHouse(std::shared_ptr<VillageHouseModel> house) {
    house_ = std::move(house);
    UpdateInfoView();
    inFocus_ = S1::inst->chapterCom->GetVillageHouseCom(house_->GetId());
    CameraMovementController::MoveTo(inFocus_->Owner().Position());
    CameraMovementController::ZoomCtr(true);
}

void VillageHousePanel::UpdateInfoView() {
    m_panel->NameTxt->SetText(Localize(house_->GetName()));
    m_panel->HouseIconImg->SetSprite(house_->GetHouseIcon() + "_blue");
    m_panel->LvTxt->SetText(Format("LV.{0}", house_->GetLv() + 1));
    m_panel->Figures->Draw(house_);
    HouseFigures::DrawUpgrade(*house_, *m_panel->UpgradeBtn, true);
    m_panel->ManagerNode->SetData<ManagerNode>({DataStatic::player->GetManagerByVillageHouse(house_)});
}

void VillageHousePanel::Step(int direction) {
    // Another house would bring the camera back in after Leave has let it go.
    if (isLeaving_) return;
    auto houses = AllWhere(VillageChapterManager::Inst().GetCurChapterAllVillageHouse(), &VillageHouseModel::IsOpen);
    // Multiplying the ids by the direction lets one ascending search serve both ways. With houses
    // 1, 3 and 4 open and 3 on show, the keys for a step back are -4, -3 and -1; the first above
    // -3 is -1, so house 1 comes next.
    const auto along = [direction](const auto& house) { return house->GetId() * direction; };
    std::ranges::sort(houses, {}, along);
    const auto next = std::ranges::upper_bound(houses, along(house_), {}, along);
    // Past the end it wraps round to the first key, so a step on from 4 shows 1. At least one
    // house has to be open.
    ShowHouse(next == houses.end() ? houses.at(0) : *next);
}

void VillageHousePanel::UpgradeBtnCB() {
    house_->Upgrade();
    UpdateInfoView();
}

void VillageHousePanel::CloseBtnCB() {
    // The flag is set on the first press, so a second one cannot start Leave twice.
    if (!std::exchange(isLeaving_, true)) StartRoutine(Leave());
}

Routine VillageHousePanel::Leave() {
    // Brings the tweens still running on the background to their end, so that the opening fade
    // does not run against the new one.
    Tween::FinishAll(m_panel->MainBg);
    co_await Punch();
    Tween::Fade(m_panel->MainBg, 0, FadeSeconds());
    m_panel->CloseTween->Restart();
    m_panel->LeftTween->PlayBackwards();
    m_panel->RightTween->PlayBackwards();
    ZoomOut();
}

Tween VillageHousePanel::Punch() const { return Tween::PunchPosition(m_panel->MainBg, kPunch, kPunchSeconds); }

float VillageHousePanel::FadeSeconds() const { return 2 * m_panel->BeginTween->Duration(); }

void VillageHousePanel::ZoomOut() {
    // Emptying inFocus_ makes a second call do nothing, so Leave and Close can both ask for it and
    // the camera zooms out once.
    if (std::exchange(inFocus_, nullptr)) CameraMovementController::ZoomCtr(false);
}
