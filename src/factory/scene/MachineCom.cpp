/*
 * Runs one station from its model. Init wires every stage mesh to the same two callbacks and then
 * listens for events about levels, unlocks, managers and buffs, which refresh the look, the sign
 * and the speed. A mesh reports the start of a cycle, which opens a progress bubble, and later the
 * product, which closes the bubble, counts the case and pays for it. RefreshUnlock is the path by
 * which a station opens, and much of the rest depends on the isUnlocked flag being current.
 * accSpeed_ links the buff to the speed of the meshes.
 */
#include "factory/scene/MachineCom.h"

#include "data/ConstInt.h"
#include "engine/core/Clock.h"
#include "engine/motion/BoxCollider.h"
#include "engine/render/Model.h"
#include "engine/render/Particles.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "factory/scene/BaseMachineCom.h"
#include "factory/scene/BasePileCom.h"
#include "factory/scene/BoundChapter.h"
#include "factory/scene/QuellanManagerCom.h"
#include "factory/scene/WorkerCom.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/localization/Localize.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "save/PlayerInfo.h"
#include "screens/bubbles/BubbleInfo.h"
#include "screens/hud/MainPanel.h"
#include "screens/machines/MachineBuildPanel.h"
#include "screens/machines/MachinePanel.h"
#include "screens/popups/PromptPopPanel.h"
#include "shop/model/DiamondCollectionModel.h"

QUELLAN_COMPONENT(MachineCom);

namespace {

/// The income level at which a machine lets the next one be built.
constexpr int kLevelToBuildNext = 25;
constexpr Vec3 kBubbleOffset{0, 6, 0};
constexpr Vec3 kMoneyOffset{0, 2, 0};

/// Empty for a machine that keeps the colour of its model.
std::string_view MaterialOf(int machineId) {
    switch (machineId) {
        case 1:
        case 12: return "machine_blue2";
        case 2:
        case 8:
        case 13:
        case 19: return "machine_yellow&red1";
        case 4:
        case 10:
        case 15:
        case 21: return "machine_yellow&red3";
        case 6:
        case 17: return "machine_green2";
        case 7:
        case 18: return "machine_green3";
        default: return {};
    }
}

}  // namespace

// The model has to be in place first, since the id, the colour, the mesh index and the speed are
// all read from it. Listening comes last, so that no event handler runs on a station that is half
// set up.
void MachineCom::Init(std::shared_ptr<MachineModel> machineModel, bool canUnlock) {
    model = std::move(machineModel);
    canUnlockInThisChapter_ = canUnlock;
    // Every stage mesh is wired, not just the one on show, so ActiveMesh can switch between them
    // later without setting callbacks again.
    for (const Ref<BaseMachineCom>& mesh : machineMeshs_) {
        mesh->machineType = machineType;
        mesh->outPile = middlePile;
        mesh->onStartPlayAnimCb = Bind(this, &MachineCom::OnCycleStart);
        mesh->onCreateProductCb = Bind(this, &MachineCom::OnProduct);
    }
    middlePile->SetMachineId(GetId());
    ApplyColour();
    ActiveMesh(model->GetMeshIndex());
    RefreshUnlock();
    RefreshSpeed();
    Listen();
}

int MachineCom::GetId() const { return model ? model->GetId() : -1; }

// Shows the mesh of one speed stage and moves what depends on it. The index must lie within
// machineMeshs_, or at() throws.
void MachineCom::ActiveMesh(int index) {
    const Ref<BaseMachineCom> shown = machineMeshs_.at(index);
    // Runs even when the mesh stays the same, because isUnlocked may have changed since the last
    // call.
    for (const Ref<BaseMachineCom>& mesh : machineMeshs_) mesh->SetUnlock(isUnlocked && mesh == shown);
    // Stores the new mesh and compares the old one in a single step. The worker, the pile and the
    // bubble are touched only when the stage really changes.
    if (std::exchange(currentMesh_, shown) == shown) return;

    worker_->receivers.at(0) = shown;
    worker_->RefreshReceiver();
    middlePile->Owner().SetPosition(shown->outPos->Position());
    middlePile->Owner().SetRotation(shown->outPos->Rotation());
    // The bubble belongs to a cycle of the mesh that has just been replaced.
    RemoveBubble();
}

void MachineCom::RefreshUnlock() {
    // Has to be read before SetUnlock brings the flag up to date; afterwards the change from
    // locked to unlocked could no longer be seen.
    const bool justUnlocked = !isUnlocked && model->IsUnlocked();
    SetUnlock(model->IsUnlocked());
    for (const Ref<WorkerCom>& worker : {worker_, transportWorker_}) {
        if (worker) worker->Owner().SetActive(isUnlocked);
    }
    for (const Ref<BasePileCom>& pile : {inPile, middlePile, outPile}) {
        if (pile) pile->Owner().SetActive(isUnlocked);
    }
    // Follows SetUnlock, because it hands isUnlocked on to the meshes. It also makes sure that
    // currentMesh_ is set before the unlock effect below uses it.
    ActiveMesh(model->GetMeshIndex());
    RefreshSign();
    RefreshDecorations();
    // A locked station that cannot be built in this chapter takes no clicks; its vacant plot
    // stands there instead.
    Find<BoxCollider>("")->SetEnabled(isUnlocked || canUnlockInThisChapter_);
    if (!justUnlocked) return;

    if (unlockEff_) unlockEff_->Play();
    currentMesh_->PlayUnlockEff();
    // While locked, the station ignored buffs and kept its manager hidden, so both are caught up
    // with here.
    ApplyAcceleration();
    RefreshManager();
}

bool MachineCom::IsWorking() const { return currentMesh_ && currentMesh_->IsWorking(); }

float MachineCom::GetFullDuration() const { return currentMesh_ ? currentMesh_->GetFullSec() : 0; }

// An unlocked station opens its own panel. A locked one opens the build panel if no machine is in
// front of it or if that machine has reached the level: at income level 25 the panel opens, at 24
// the prompt names the machine and the level needed.
void MachineCom::OnClick() {
    if (!model) return;
    if (model->IsUnlocked()) return MachinePanel::AddMachinePanel(model);

    const int frontId = model->GetFrontMachineId();
    const auto front = frontId < 0 ? nullptr : DataStatic::player->GetMachineById(frontId);
    if (!front || front->GetIncomeLv() >= kLevelToBuildNext) return MachineBuildPanel::AddMachineBuildPanel(model);
    PromptPopPanel::ShowStr(Localize("MachinePanel_ErrorText", front->GetAssetName(false), kLevelToBuildNext));
}

void MachineCom::OnUpdate() {
    BaseObjectCom::OnUpdate();
    // Sampled on each update, before the early return below, so the tally goes on when no
    // acceleration runs.
    tally_.time.Set(StateNow());
    if (!accEndTime_ || Clock::Time() <= *accEndTime_) return;
    accEndTime_.reset();
    // Has to be back at 1 before RefreshSpeed, which divides the cycle time by it.
    accSpeed_ = 1;
    accEff_->Stop();
    RefreshSpeed();
}

void MachineCom::Listen() {
    using EvtDispatcher::AddListener;
    AddListener(Events::OnMachineSpeedLvChange, Bind(this, &MachineCom::OnSpeedLvChange));
    AddListener(Events::OnMachineLvChange, Bind(this, &MachineCom::OnIncomeLvChange));
    AddListener(Events::OnMachineUnlocked, Bind(this, &MachineCom::RefreshUnlock));
    AddListener(Events::OnUnlockManager, Bind(this, &MachineCom::OnUnlockManager));
    AddListener(Events::UpdateBuffInfo, Bind(this, &MachineCom::ApplyAcceleration));
    AddListener(Events::OnCanSpeedEvolve, Bind(this, &MachineCom::OnCanSpeedEvolve));
}

// The events go to all stations, so each handler compares the info of the model in the payload
// with its own. The payload must carry a machine model first.
bool MachineCom::IsAboutMe(const Payload& payload) const {
    return payload.Get<std::shared_ptr<MachineModel>>(0)->GetInfo() == model->GetInfo();
}

void MachineCom::OnSpeedLvChange(const Payload& payload) {
    if (!IsAboutMe(payload)) return;
    ActiveMesh(model->GetMeshIndex());
    RefreshDecorations();
    // The flag holds what the latest OnCanSpeedEvolve event said, so that event must come before
    // the change of level that it concerns. It decides both the reward and which effect plays.
    if (canspeedEvolve_) DataStatic::player->DCModel()->AddMachineReward(DiamondCollectionModel::MACHINE_REWARD_COUNT);
    PlayUpgrade(canspeedEvolve_ ? speedEvolveEff_ : upgradeEff_);
    RefreshSpeed();
}

void MachineCom::OnIncomeLvChange(const Payload& payload) {
    if (IsAboutMe(payload)) return PlayUpgrade(upgradeEff_);
    // The machine that rose may be the one before this station, whose level decides which half of
    // the sign shows. Below 25 it could not make the sign ready.
    if (payload.Get<std::shared_ptr<MachineModel>>(0)->GetIncomeLv() >= kLevelToBuildNext) RefreshSign();
}

void MachineCom::OnUnlockManager(const Payload& payload) {
    CheckIfUnlockManagerByManagerModel(payload.Get<std::shared_ptr<ManagerModel>>(0));
}

void MachineCom::OnCycleStart() {
    BubbleInfo bubble;
    bubble.BType = BubbleType::Progress;
    bubble.Duration = GetFullDuration();
    bubble.RubbleId = MainPanel::GetRubbleId();
    bubble.Target = OwnerRef();
    bubble.Offset = kBubbleOffset;
    // Kept so that RemoveBubble can name this very bubble when the cycle ends, the mesh changes or
    // the station is destroyed.
    lastBubbleId_ = bubble.RubbleId;
    EvtDispatcher::Trigger(Events::OnAddBubble, {bubble});
}

void MachineCom::OnProduct() {
    RemoveBubble();
    // When the chapter is not the current one, the case is neither counted nor paid for.
    if (!BoundChapter::IsCurrent()) return;
    ++tally_.casesMade;
    // The case is already on its way to the pile, which takes none that does not fit.
    if (middlePile->IsFull()) ++tally_.casesLost;
    const BigInt income = DataStatic::player->GetMachineIncomeIncludeManagerByMachineID(GetId());
    // Named so that it lives to the end of the function and still stands when Pay runs; an unnamed
    // temporary would be gone after this line.
    const Ledger::SourceScope source(Ledger::Source::Production);
    BoundChapter::Pay(income);
    BoundChapter::ShowMoney(currentMesh_->Owner().Position() + kMoneyOffset, income);
}

// The phase of the machine goes first, and the worker's task counts only while the machine is
// idle. A worker who is fetching during the work loop therefore still gives Working.
MachineState MachineCom::StateNow() const {
    if (!isUnlocked || !currentMesh_) return MachineState::Locked;
    switch (currentMesh_->GetPhase()) {
        case BaseMachineCom::Phase::Entering: return MachineState::Entering;
        case BaseMachineCom::Phase::Working: return MachineState::Working;
        case BaseMachineCom::Phase::Leaving: return MachineState::Leaving;
        case BaseMachineCom::Phase::Idle: break;
    }
    if (!worker_ || !worker_->Owner().IsActive()) return MachineState::NoWorker;
    switch (worker_->tasks.Current()) {
        case WorkerTask::Fetching:
        case WorkerTask::Carrying: return MachineState::Fetching;
        case WorkerTask::WaitingForRoom:
        case WorkerTask::Delivering:
        case WorkerTask::Dropping: return MachineState::HandingIn;
        case WorkerTask::Resting:
        case WorkerTask::WaitingForCases:
        case WorkerTask::Returning: return MachineState::Starved;
    }
    // Reached only if the task has none of the values listed above.
    return MachineState::Starved;
}

// The id is cleared before the event goes out, so a second call, or one made from within a
// handler, sends nothing.
void MachineCom::RemoveBubble() {
    if (const auto id = std::exchange(lastBubbleId_, std::nullopt))
        EvtDispatcher::Trigger(Events::OnDestroyBubble, {*id});
}

void MachineCom::CheckIfUnlockManagerByManagerModel(const std::shared_ptr<ManagerModel>& manager) {
    // Type and position together pick out one station; a manager of another station, or none at
    // all, leaves the figure as it is.
    if (!manager || manager->GetMachineType() != machineType || manager->GetPositionId() != model->GetPositionId())
        return;
    // Either can come first. A manager unlocked before the station stays hidden until
    // RefreshUnlock asks again.
    const bool shown = manager->IsUnlocked() && isUnlocked;
    managerCom->Owner().SetActive(shown);
    if (shown) managerCom->Init(manager->GetName());
}

void MachineCom::RefreshManager() {
    CheckIfUnlockManagerByManagerModel(
        DataStatic::player->GetManagerByTypeAndLineId(machineType, model->GetPositionId()));
}

void MachineCom::RefreshSign() {
    // At most one of the two objects shows, and neither does once the station is unlocked.
    vacantPlot_->SetActive(!canUnlockInThisChapter_ && !isUnlocked);
    unlockSignal_->SetActive(canUnlockInThisChapter_ && !isUnlocked);
    if (!unlockSignal_->IsActiveSelf()) return;
    const auto previous = DataStatic::player->GetPrevMachineModel(model);
    // The first station has no predecessor and is ready at once. Otherwise the predecessor must be
    // unlocked and at income level 25 or more.
    const bool ready = !previous || (previous->IsUnlocked() && previous->GetIncomeLv() >= kLevelToBuildNext);
    unlockSignal_->Child(0)->SetActive(ready);
    unlockSignal_->Child(1)->SetActive(!ready);
}

void MachineCom::RefreshDecorations() {
    // Each stage has its own threshold, so decorations earned in one stage can vanish at the start
    // of the next until its threshold is reached.
    const bool shown = isUnlocked && model->GetSpeedLv() >= ConstInt::Classifications.at(model->GetMeshIndex());
    for (const Ref<SceneObject>& decoration : classifications_) decoration->SetActive(shown);
}

// With 6 seconds per case and accSpeed_ at 2, targetDuration becomes 3 and the clips run at double
// speed. All meshes are set, so a change of stage keeps the speed.
void MachineCom::RefreshSpeed() {
    for (const Ref<BaseMachineCom>& mesh : machineMeshs_) {
        mesh->targetDuration = model->GetCurrentLvSecPerCase() / accSpeed_;
        mesh->SetAnimSpeed(accSpeed_);
    }
}

// Each call works out the end afresh from the seconds left, so a buff that is prolonged moves
// accEndTime_ along. OnUpdate undoes the station's part; the workers are given the duration
// themselves.
void MachineCom::ApplyAcceleration() {
    const PlayerModel& player = *DataStatic::player;
    if (!isUnlocked || !player.HasAccBuff()) return;
    const auto seconds = static_cast<float>(player.GetBuffByType(BuffType::Accel)->SecondsLeft());
    accSpeed_ = player.GetAnimSpeed();
    accEndTime_ = Clock::Time() + seconds;
    accEff_->Play();
    RefreshSpeed();
    for (const Ref<WorkerCom>& worker : {worker_, transportWorker_}) {
        if (worker) worker->SetSpeed(accSpeed_, seconds);
    }
}

void MachineCom::ApplyColour() {
    const std::string_view material = MaterialOf(GetId());
    if (material.empty()) return;
    for (const Ref<BaseMachineCom>& mesh : machineMeshs_) {
        for (const Ref<Model>& part : mesh->Owner().GetComponentsInChildren<Model>(true)) part->SetMaterial(material);
    }
}

// The mesh plays its own effect in any case; the station's effect may be unset.
void MachineCom::PlayUpgrade(const Ref<Particles>& effect) {
    currentMesh_->PlayUpgradeEff();
    if (effect) effect->Play();
}
