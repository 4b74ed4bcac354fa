/*
 * Keeps the workshop's plot in step with its model and opens the matching panel on a tap.
 * UpdateInfo works out the whole appearance afresh from the model, the needed machine and the
 * guide, so the events that call it need no order. Only the stored isUnlocked remembers the past,
 * to tell when the building has just been completed.
 */
#include "features/workshop/scene/WorkShopCom.h"

#include "data/Const.h"
#include "engine/render/Particles.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/MachineModel.h"
#include "factory/scene/CameraMovementController.h"
#include "features/workshop/model/WorkShopModel.h"
#include "features/workshop/panels/WorkShopBuildPanel.h"
#include "features/workshop/panels/WorkShopPanel.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "screens/popups/PromptPopPanel.h"

QUELLAN_COMPONENT(WorkShopCom);

namespace {

std::shared_ptr<MachineModel> NeededMachine() {
    return DataStatic::player->GetMachineById(Const::UnlockWorkShopNeedMachineId);
}

std::string WhatIsMissing() {
    // With a chapter id of 0 or below, the message names a chapter. Later on, it names the machine
    // that is still locked.
    const bool isFirstChapter = DataStatic::player->GetCurrentNormalChapter()->GetId() <= 0;
    return isFirstChapter ? Localize("BluePrint_Locked1", Localize("MapPanel_ChapterName2"))
                          : Localize("WorkerPanel_UnlockField", NeededMachine()->GetAssetName(false), "");
}

}  // namespace

void WorkShopCom::Init(std::shared_ptr<WorkShopModel> model) {
    workShopMode_ = std::move(model);
    // Set before the first UpdateInfo, so that a workshop already built does not play the unlock
    // effect on loading.
    isUnlocked = workShopMode_->IsUnlocked();
    UpdateInfo();
    for (const Events event :
         {Events::OnMachineLvChange, Events::RefreshWorkShop, Events::OnMachineUnlocked, Events::InspectGuide}) {
        subscriptions_.Listen(event, Bind(this, &WorkShopCom::UpdateInfo));
    }
}

void WorkShopCom::UpdateInfo() {
    const bool isBuilding = workShopMode_->GetUnlockCompleteTime() > 0;
    const bool isBuilt = workShopMode_->IsUnlocked();
    for (const Ref<SceneObject>& object : Lock) object->SetActive(!isBuilt);
    for (const Ref<SceneObject>& object : UnLock) object->SetActive(isBuilt);

    // Until the FirstManager guide is passed, neither the building site nor the sign shows, and
    // OnClick ignores taps too.
    const bool isOnOffer = !isBuilt && GuideManager::isPass(GuideId::FirstManager);
    const bool canBuild = NeededMachine()->IsUnlocked();
    unlockBuild_->SetActive(isOnOffer && isBuilding);
    unlockSignal_->SetActive(isOnOffer && !isBuilding);
    unlockSignal_->Child(0)->SetActive(canBuild);
    unlockSignal_->Child(1)->SetActive(!canBuild);

    // The exchange stores the new state and returns the old one, so the effect plays once per
    // change.
    if (std::exchange(isUnlocked, isBuilt) != isBuilt) unlockEff_->Play();
}

void WorkShopCom::OnClick() {
    if (!GuideManager::isPass(GuideId::FirstManager)) return;
    CameraMovementController::MoveTo(Owner().Position());
    const bool isBuilding = workShopMode_->GetUnlockCompleteTime() > 0;
    if (workShopMode_->IsUnlocked()) {
        Mgr::uiMgr->Add<WorkShopPanel>();
    } else if (isBuilding || NeededMachine()->IsUnlocked()) {
        // A running build opens its panel whatever the state of the needed machine, which matters
        // only for starting one.
        Mgr::uiMgr->Add<WorkShopBuildPanel>();
    } else {
        PromptPopPanel::ShowStr(WhatIsMissing());
    }
}
