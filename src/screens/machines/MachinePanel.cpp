/*
 * Shows one machine with its manager and its two upgrade rows, and lets the player step through
 * all unlocked machines. InitView builds the list and plays the opening, and ShowMachine sets the
 * current machine, which the drawing methods then read. Level and manager events redraw
 * everything, while a currency event refreshes the rows alone. Dismiss starts a routine that
 * animates the sheet away before the panel closes. Close then tells the rest of the game, so that
 * waiting tours and lessons can begin.
 */
#include "screens/machines/MachinePanel.h"

#include "data/Const.h"
#include "data/ImgNameConst.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "factory/scene/CameraMovementController.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "progression/panels/ActivityTravel.h"
#include "progression/panels/GuidePanel.h"
#include "screens/machines/MachineItem.h"
#include "screens/machines/UpgradeLooks.h"
#include "screens/managers/ManagerNode.h"

QUELLAN_COMPONENT(MachinePanelCom);

namespace {

Tween Bump(const Ref<SceneObject>& sheet) { return Tween::PunchPosition(sheet, {0, 20, 0}, 0.15f); }

/// Building the second and third slicers opens the supermarket and the workshop.
void OfferNextGuide() {
    if (ActivityTravel::IsLeftBehind()) return;
    const auto isBuilt = [](int id) { return DataStatic::player->GetMachineById(id)->IsUnlocked(); };
    if (!GuideManager::isPass(GuideId::BuildSupermarket)) {
        if (GuideManager::isPass(GuideId::FirstManager) && isBuilt(Const::UnlockSupermarkNeedMachineId)) {
            GuideManager::Ins().StartGuide(GuideId::UnlockSupermarket);
        }
    } else if (!GuideManager::isPass(GuideId::BuildWorkshop) && isBuilt(Const::UnlockWorkShopNeedMachineId)) {
        GuideManager::Ins().StartGuide(GuideId::UnlockWorkshop);
    }
}

}  // namespace

void MachinePanel::AddMachinePanel(std::shared_ptr<MachineModel> machine) {
    Mgr::uiMgr->Add<MachinePanel>()->InitView(std::move(machine));
}

void MachinePanel::Init() {
    // Init creates the rows once for the panel's life; Close disposes of them by hand.
    machineItem1_ = EmbedRow<MachineItem>(m_panel->MenuItem1);
    machineItem2_ = EmbedRow<MachineItem>(m_panel->MenuItem2);
    m_panel->IncomeIcon->SetSprite(UpgradeLooks::MoneyIcon());
    m_panel->CloseBtn->onClick.Add(Bind(this, &MachinePanel::Dismiss));
    m_panel->Mask->onClick.Add(Bind(this, &MachinePanel::Dismiss));
    m_panel->Left->onClick.Add(Closure(this, [this] { Browse(-1); }));
    m_panel->Right->onClick.Add(Closure(this, [this] { Browse(1); }));
    m_panel->BeginTween->onComplete.Add(Bind(this, &MachinePanel::OnOpened));
    for (const Events event : {Events::OnMachineSpeedLvChange, Events::OnMachineLvChange, Events::OnRefreshMgrCard}) {
        Listen(event, Bind(this, &MachinePanel::Redraw));
    }
    // Money can change often, so this skips the texts and pictures of the machine, and leaves the
    // hand alone.
    Listen(Events::OnCurrencyChange, Bind(this, &MachinePanel::UpdateRows));
}

void MachinePanel::InitView(std::shared_ptr<MachineModel> machine) {
    unLockMachines_ = DataStatic::player->GetAllMachine();
    std::erase_if(unLockMachines_, [](const auto& other) { return !other->IsUnlocked(); });
    // Gives Browse a fixed order, whatever order the player's machines come in.
    std::ranges::sort(unLockMachines_, {}, &MachineModel::GetId);

    // If the panel is asked for again while it slides away, the old routine would otherwise go on
    // and close it under the player.
    slidingAway_.Stop();
    const Ref<SceneObject> sheet = m_panel->MainBg->OwnerRef();
    m_panel->MainBg->SetAlpha(0);
    // The fade lasts twice as long as the opening move: 0.4 seconds for a move of 0.2.
    Tween::Fade(sheet, 1, 2 * m_panel->BeginTween->Duration());
    m_panel->BeginTween->Restart();
    m_panel->LeftTween->Play();
    m_panel->RightTween->Play();
    ShowMachine(std::move(machine));
}

void MachinePanel::OnOpened() {
    Bump(m_panel->MainBg->OwnerRef());
    // The lesson points at the income button itself, so the ordinary hand is used only once that
    // lesson is over.
    if (GuideManager::isPass(GuideId::WasherUpgrade)) {
        UpdateTips();
    } else {
        GuideManager::Ins().StartGuide(GuideId::WasherUpgrade, machineItem1_->m_panel->Btn->OwnerRef());
    }
}

void MachinePanel::ShowMachine(std::shared_ptr<MachineModel> machine) {
    // Has to be set before anything is drawn, since UpdateInfoView and UpdateRows read the machine
    // from here.
    machineModel_ = std::move(machine);
    UpdateInfoView();
    CameraMovementController::MoveTo(UpgradeLooks::InScene(*machineModel_)->Position());
    CameraMovementController::ZoomCtr(true);
}

void MachinePanel::Browse(int step) {
    // The sheet can't change machines while it is leaving, and an empty list would mean a
    // remainder by 0 below.
    if (slidingAway_.IsRunning() || unLockMachines_.empty()) return;
    const auto count = std::ssize(unLockMachines_);
    const auto shown =
        std::ranges::find(unLockMachines_, machineModel_->GetId(), &MachineModel::GetId) - unLockMachines_.begin();
    // Adding count keeps the sum from going negative. With 5 machines, left from the first gives
    // (0 - 1 + 5) % 5 = 4, the last; right from the last gives (4 + 1 + 5) % 5 = 0.
    ShowMachine(unLockMachines_[(shown + step + count) % count]);
}

void MachinePanel::Redraw() {
    UpdateInfoView();
    UpdateTips();
}

void MachinePanel::UpdateInfoView() {
    const MachineModel& machine = *machineModel_;
    // The machine type doubles as the number of the goods picture: type 2 takes in goods 2 and
    // puts out goods 3.
    const int goodsIn = static_cast<int>(machine.GetMachineType());
    const BigInt income = DataStatic::player->GetMachineIncomePerminIncludeManagerByMachineId(machine.GetId());
    m_panel->Name->SetText(machine.GetAssetName(false));
    m_panel->BuildIcon->SetSprite(UpgradeLooks::MachinePicture(ImgNameConst::MachineIcon, machine));
    m_panel->CurrIcon->SetSprite(Format(ImgNameConst::QuellanUrl, goodsIn));
    m_panel->TarIcon->SetSprite(Format(ImgNameConst::QuellanUrl, goodsIn + 1));
    m_panel->Desc->SetText(Localize("WorkerPanel_min", StringUtils::GetNumStr(income)));
    m_panel->Times->SetText(Format("{0:0.0}s", UpgradeLooks::SecondsPerCase(machine)));
    UpdateRows();
}

void MachinePanel::UpdateRows() {
    const auto manager =
        DataStatic::player->GetManagerByTypeAndLineId(machineModel_->GetMachineType(), machineModel_->GetPositionId());
    // The list holds one card or none; an empty list clears the card left by the machine shown
    // before.
    m_panel->ManagerList->SetData<ManagerNode>(manager ? ModelList<ManagerModel>{manager} : ModelList<ManagerModel>{});
    machineItem1_->UpdateView(0, {OperationType::InCome, machineModel_, manager});
    machineItem2_->UpdateView(1, {OperationType::Speed, machineModel_, manager});
}

void MachinePanel::UpdateTips() {
    const bool isFirstChapter = DataStatic::player->GetCurrentNormalChapter()->GetId() == 0;
    if (showHand_ && isFirstChapter && !Mgr::uiMgr->Get<GuidePanel>()) {
        // Used up by the first try, even if neither row can be afforded, so the next Redraw hides
        // the hand. An open GuidePanel doesn't use it up.
        showHand_ = false;
        // The income row is tried first, so it gets the hand when both can be afforded.
        for (const auto& row : {machineItem1_, machineItem2_}) {
            if (row->IsAffordable())
                return EvtDispatcher::Trigger(Events::OnTipsHandShow, {row->m_panel->Btn->OwnerRef()});
        }
    }
    EvtDispatcher::Trigger(Events::OnTipsHandHide);
}

void MachinePanel::Dismiss() {
    // Further taps while the sheet is leaving must not start a second routine, which would close
    // the panel twice.
    if (!slidingAway_.IsRunning()) slidingAway_ = StartRoutine(SlideAway());
}

Routine MachinePanel::SlideAway() {
    const Ref<SceneObject> sheet = m_panel->MainBg->OwnerRef();
    m_panel->MainBg->SetAlpha(1);
    // Waits for the bump to end, so that the fade and the closing move begin from a sheet at rest.
    co_await Bump(sheet);

    Tween::Fade(sheet, 0, 2 * m_panel->BeginTween->Duration());
    m_panel->CloseTween->Restart();
    m_panel->LeftTween->PlayBackwards();
    m_panel->RightTween->PlayBackwards();
    CameraMovementController::ZoomCtr(false);
    // Closing at once would cut the animation off. The wait follows CloseTween, not the fade,
    // which has a length of its own.
    co_await Seconds(m_panel->CloseTween->Duration());

    if (GuideManager::isPass(GuideId::BuildSlicer) && !GuideManager::isPass(GuideId::CasesPerTruck)) {
        EvtDispatcher::Trigger(Events::InspectGuide);
    }
    CloseSelf();
}

void MachinePanel::Close() {
    machineItem1_->Dispose();
    machineItem2_->Dispose();
    UIPanel::Close();
    EvtDispatcher::Trigger(Events::OnTipsHandHide);
    // The -1 equals ManagerUnlockTour::kBegin: no manager is named, and queued visits may start
    // now that the panel is gone.
    EvtDispatcher::Trigger(Events::ShowUnlockManger, {-1});
    EvtDispatcher::Trigger(Events::CloseUIPanel, {ClassName()});
    // Comes after the close, so that a new lesson doesn't start with this panel still open.
    OfferNextGuide();
}
