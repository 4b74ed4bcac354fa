/*
 * Runs one house in the village scene, from waiting for a tap to earning income. A tap plays the
 * effect and, after a short delay, unlocks the model; RefreshVillageHouseMesh compares the model
 * with the last known state, swaps the marker for the house and puts up a ring. While unlocked,
 * OnUpdate advances the timer in the model, and GetReward resets it, pays and replaces the ring.
 */
#include "features/village/scene/VillageHouseCom.h"

#include "engine/core/Clock.h"
#include "engine/render/Particles.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ManagerModel.h"
#include "factory/scene/ManagerCom.h"
#include "features/village/model/VillageHouseModel.h"
#include "features/village/panels/VillageHousePanel.h"
#include "framework/time/SupportBehavior.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "screens/bubbles/BubbleInfo.h"
#include "screens/hud/MainPanel.h"

QUELLAN_COMPONENT(VillageHouseCom);

namespace {

/// The house appears once the effect's dust has risen.
constexpr float kUnlockDelay = 0.1f;

}  // namespace

void VillageHouseCom::Init(std::shared_ptr<VillageHouseModel> house) {
    model = std::move(house);
    manager_ = DataStatic::player->GetManagerByVillageHouse(model);
    // Starting from false makes a house that is already open count as a change below, which is
    // what puts up its ring.
    isUnlocked = false;
    RefreshVillageHouseMesh();
    subscriptions_.Listen(Events::RefreshVillageHouseMesh, Bind(this, &VillageHouseCom::RefreshVillageHouseMesh));
    subscriptions_.Listen(Events::OnUnlockManager, Bind(this, &VillageHouseCom::ShowManager));
}

void VillageHouseCom::RefreshVillageHouseMesh() {
    const bool wasUnlocked = std::exchange(isUnlocked, model->IsOpen());
    Owner().SetActive(model->GetCanUnlock());
    Qipao->SetActive(!isUnlocked);
    House->SetActive(isUnlocked);
    ShowManager();
    // Only a change touches the ring, so a refresh for another reason leaves a running one alone.
    if (isUnlocked != wasUnlocked) InitBubble();
}

void VillageHouseCom::ShowManager() {
    if (!HManager) return;
    const bool isAtHome = isUnlocked && manager_->IsUnlocked();
    HManager->Owner().SetActive(isAtHome);
    if (isAtHome) HManager->Init(manager_->GetName());
}

void VillageHouseCom::InitBubble() {
    // The old ring is removed by its id before a new one is made, so that the house does not carry
    // two. The exchange also leaves the id empty for a locked house.
    if (const auto old = std::exchange(lastBubbleId_, {})) EvtDispatcher::Trigger(Events::OnDestroyBubble, {*old});
    if (!isUnlocked) return;

    BubbleInfo ring;
    ring.BType = BubbleType::Progress_Village;
    ring.RubbleId = lastBubbleId_.emplace(MainPanel::GetRubbleId());
    ring.Target = &Owner();
    ring.Offset = {0, OffsetY, 0};
    ring.StartTime = model->GetStartTime();
    ring.Duration = model->GetDuration();
    ring.Income = model->GetIncome().ToString();
    ring.cb = Bind(this, &VillageHouseCom::GetReward);
    ring.AutoSkill = FirstWith(manager_->GetSkills(), &SkillModel::SkillType, SkillType::VillageHouseIncomAuto);
    EvtDispatcher::Trigger(Events::OnAddBubble, {ring});
}

void VillageHouseCom::OnUpdate() {
    if (!isUnlocked) return;
    // Despite its name this holds elapsed seconds, and it stops at the interval: with Speed 2 and
    // an interval of 10 it is full after 5 seconds.
    model->SetStartTime(std::min(model->GetStartTime() + Clock::DeltaTime() * Speed, model->GetIncomeInterval_s()));
}

void VillageHouseCom::GetReward() {
    // Set to 0 before InitBubble, which copies the start time into the new ring. Whether the
    // interval is full is not checked here.
    model->SetStartTime(0);
    const Ledger::SourceScope source(Ledger::Source::Production);
    DataStatic::player->SetVillageCoin(DataStatic::player->GetVillageCoin() + model->GetIncome(), true);
    InitBubble();
    GuideManager::Ins().CompleteStep(GuideId::CollectHouseIncome);
}

void VillageHouseCom::RewardComplete() {
    model->SetStartTime(model->GetIncomeInterval_s());
    if (lastBubbleId_) EvtDispatcher::Trigger(Events::CompleteBubble, {*lastBubbleId_});
}

void VillageHouseCom::OnClick() {
    if (!model || !model->GetCanUnlock()) return;
    if (isUnlocked) return VillageHousePanel::AddVillageHousePanel(model);

    GuideManager::Ins().CompleteStep(GuideId::UnlockHouse);
    UnlockEffect->Play();
    SupportBehavior::AddCallbackAfter(kUnlockDelay, Bind(this, &VillageHouseCom::Unlock));
}

void VillageHouseCom::Unlock() {
    // Changes only the model; the marker and the house are swapped when RefreshVillageHouseMesh
    // runs.
    model->SetIsUnlock(true);
    DataStatic::player->Save();
    GuideManager::Ins().PassGuide(GuideId::UnlockHouse);
}
