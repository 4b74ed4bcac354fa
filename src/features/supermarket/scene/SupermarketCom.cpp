/*
 * Keeps the look of the plot in step with the model and sends a tap to the fitting panel or
 * prompt. Init stores the model, listens to three events and draws once by hand; from then on each
 * of those events runs the same full redraw, which works everything out from the model anew. The
 * model must be set before a redraw or a tap, since both read it.
 */
#include "features/supermarket/scene/SupermarketCom.h"

#include "engine/render/Particles.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/MachineModel.h"
#include "factory/scene/CameraMovementController.h"
#include "factory/scene/QuellanManagerCom.h"
#include "factory/scene/forklifts/SupermarketForkliftCom.h"
#include "features/supermarket/panels/SupermarketBuildPanel.h"
#include "features/supermarket/panels/SupermarketPanel.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "screens/popups/PromptPopPanel.h"

QUELLAN_COMPONENT(SupermarketCom);

namespace {

std::shared_ptr<MachineModel> NeededMachine() {
    return DataStatic::player->GetMachineById(Const::UnlockSupermarkNeedMachineId);
}

}  // namespace

void SupermarketCom::Init(std::shared_ptr<SuperMarketModel> model) {
    superMarketModel_ = std::move(model);
    // Taken before the first redraw, so that a shop that is already built does not set off the
    // unlock effect on loading.
    isUnlocked = superMarketModel_->IsUnlocked();
    for (const Events event : {Events::UpdateSupermarketInfo, Events::OnMachineUnlocked, Events::InspectGuide}) {
        subscriptions_.Listen(event, Bind(this, &SupermarketCom::UpdateSupermarketInfo));
    }
    UpdateSupermarketInfo();
    forkliftCom->Init(superMarketModel_->GetForkliftModel());
}

bool SupermarketCom::CanBuild() const {
    // A completion time above zero is enough alone, whatever the state of the needed machine.
    return NeededMachine()->IsUnlocked() || superMarketModel_->GetUnlockCompleteTime() > 0;
}

void SupermarketCom::UpdateSupermarketInfo() {
    const bool isBuilt = superMarketModel_->IsUnlocked();
    for (const Ref<SceneObject>& object : Lock) object->SetActive(!isBuilt);
    for (const Ref<SceneObject>& object : UnLock) object->SetActive(isBuilt);

    // Until the FirstManager guide is passed, a plot that is not built shows neither the site nor
    // the sign.
    const bool isOnOffer = !isBuilt && GuideManager::isPass(GuideId::FirstManager);
    const bool isStarted = superMarketModel_->GetUnlockCompleteTime() != SuperMarketModel::kNotStarted;
    unlockBuild_->SetActive(isOnOffer && isStarted);
    unlockSignal_->SetActive(isOnOffer && !isStarted);
    unlockSignal_->Child(0)->SetActive(CanBuild());
    unlockSignal_->Child(1)->SetActive(!CanBuild());

    if (std::exchange(isUnlocked, isBuilt) != isBuilt) unlockEff_->Play();
    // Goes out on every redraw, not just when the shop has been built.
    EvtDispatcher::Trigger(Events::OnUnlockManager, {DataStatic::player->GetManagerById(Const::SupermarketManagerId)});
}

void SupermarketCom::OnClick() {
    if (!GuideManager::isPass(GuideId::FirstManager)) return;
    CameraMovementController::MoveTo(Owner().Position());
    if (superMarketModel_->IsUnlocked()) {
        Mgr::uiMgr->Add<SupermarketPanel>();
    } else if (CanBuild()) {
        Mgr::uiMgr->Add<SupermarketBuildPanel>();
    } else {
        PromptPopPanel::ShowStr(Localize("WorkerPanel_UnlockField", NeededMachine()->GetAssetName(false), ""));
    }
}
