/*
 * Draws the construction yard from ConstructionManager's state and decides what a tap on it opens.
 * Init sets up the wagon and the forklift, subscribes to the events and draws once, since events
 * report only later changes. After that they lead back to UpdateView, which reads the state
 * afresh, or to ShowManager for a single manager's figure.
 */
#include "features/construction/scene/ConstructionCom.h"

#include "data/Const.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "factory/scene/ManagerCom.h"
#include "factory/scene/forklifts/ConstructionForkliftCom.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/construction/panels/ConstructionBuildPanel.h"
#include "features/construction/panels/ConstructionPanel.h"
#include "features/construction/scene/VillagePlatform.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "screens/popups/PromptPopPanel.h"

QUELLAN_COMPONENT(ConstructionCom);

void ConstructionCom::Init() {
    VillagePlatform->Init();
    ForkliftCom->Init(ConstructionManager::Inst().GetForkliftModel());
    for (const Events event : {Events::RefreshConstruction, Events::AcceptConstructionOrder, Events::InspectGuide}) {
        subscriptions_.Listen(event, Bind(this, &ConstructionCom::UpdateView));
    }
    subscriptions_.Listen(Events::OnUnlockManager, Bind(this, &ConstructionCom::OnUnlockManager));
    UpdateView();
}

void ConstructionCom::UpdateView() {
    const ConstructionManager& yard = ConstructionManager::Inst();
    // At most one look is on; a build index outside the list leaves all of them off.
    for (int index = 0; index < std::ssize(ShowStage); ++index) {
        ShowStage[index]->SetActive(index == yard.GetBuildIndex());
    }
    VillagePlatform->UpdateView();

    // OnClick asks the same guide step, so the marker and the tap agree.
    const bool isOffered = GuideManager::isPass(GuideId::ConstructionSite);
    Qipao->Child(0)->SetActive(isOffered);
    Qipao->Child(1)->SetActive(!isOffered);
    Qipao->SetActive(yard.GetUnlockStage() == UnlockStage::Lock);
    UnlockBuild->SetActive(yard.GetUnlockStage() == UnlockStage::Unlocking);
    ForkliftCom->Owner().SetActive(yard.IsUnlocked());
    for (const auto& manager : DataStatic::player->GetManagersByType(eManagerType::Construction)) ShowManager(*manager);
}

void ConstructionCom::OnUnlockManager(const Payload& payload) {
    ShowManager(*payload.Get<std::shared_ptr<ManagerModel>>(0));
}

// UpdateView comes here at each refresh, so a figure already at work has its Init called again and
// again.
void ConstructionCom::ShowManager(const ManagerModel& manager) const {
    const auto figure = GetManagerComByName(manager.GetName());
    // A manager without a figure is passed over, which also covers an unlock event for one who
    // does not belong to the yard.
    if (!figure) return;
    const bool isAtWork = ConstructionManager::Inst().IsUnlocked() && manager.IsUnlocked();
    figure->Owner().SetActive(isAtWork);
    if (isAtWork) figure->Init(manager.GetName());
}

Ref<ConstructionManagerCom> ConstructionCom::GetManagerComByName(std::string_view name) const {
    for (const auto& figure : constructionMangers) {
        if (figure->Owner().Name() == name) return figure;
    }
    return nullptr;
}

void ConstructionCom::OnClick() {
    // Tested first, so that before this guide step neither panel opens, whatever the yard's state.
    if (!GuideManager::isPass(GuideId::ConstructionSite)) {
        const auto washer = DataStatic::player->GetMachineById(Const::WashMachine2Id);
        PromptPopPanel::ShowStr(Localize("WorkerPanel_UnlockField", washer->GetAssetName(false), ""));
    } else if (ConstructionManager::Inst().IsUnlocked()) {
        Mgr::uiMgr->Add<ConstructionPanel>();
    } else {
        Mgr::uiMgr->Add<ConstructionBuildPanel>();
    }
}
