/*
 * Runs the way of a load from a tipping truck to paid cases. An unload event starts the ladder
 * clip, whose own event drops a copy of the crop; when that has fallen, a routine sends the cases
 * down the chute one by one and pays at the end. Cases go to the yard's piles on arrival.
 * Separately, new trucks wait in a queue that OnUpdate empties one at a time. Counters for loads
 * on the ladder and crops in the air let several loads overlap.
 */
#include "factory/scene/CenterMachineCom.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Particles.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "factory/model/CenterMachineModel.h"
#include "factory/model/TransportTruckModel.h"
#include "factory/scene/AnimCom.h"
#include "factory/scene/BasePileCom.h"
#include "factory/scene/BoundChapter.h"
#include "factory/scene/QuellanFieldCom.h"
#include "factory/scene/SplineRunnerCom.h"
#include "factory/scene/TransportTruckCom.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/utils/Extend.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/RandomUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "progression/model/MissionManager.h"
#include "screens/machines/WorkerPanel.h"

QUELLAN_COMPONENT(CenterMachineCom);

namespace {
/// Where trucks leave the transport loop, for each field.
constexpr std::array kFieldExits = {0, 1, 8, 5};
constexpr float kSecondsBetweenDepartures = 1;
constexpr float kLadderSeconds = 2;
constexpr float kFallingSpeed = 1.5f;
constexpr float kSecondsPerCase = 0.5f;
constexpr float kChuteSpeed = 5;
constexpr float kIncomePerLoad = 17;
constexpr Vec3 kMoneyOffset{6, 8, 4};
/// The prop that missions count for each case of crop.
constexpr int kCropCaseProp = 13;
}  // namespace

void CenterMachineCom::InitNum() {
    const std::vector<int> saved = model->GetFactoryNum();
    // Pairs piles and counts by position and stops at the shorter list, so a pile without a saved
    // count is left as it is.
    for (size_t i = 0; i < std::min(quellanCasePiles2_.size(), saved.size()); ++i) {
        quellanCasePiles2_[i]->SetMachineId(ReceiverCom::kCenterMachineId);
        quellanCasePiles2_[i]->SetCurrentNum(saved[i]);
    }
}

Ref<TransportTruckCom> CenterMachineCom::AddNewTruck(std::shared_ptr<TransportTruckModel> truckModel) {
    const Ref<SceneObject> object =
        transportTruckTemplate_->Instantiate(OwnerRef(), "Truck" + std::to_string(transPortTrucks.size()));
    object->SetPosition(newTransportOutSpline_->PointPosition(0));
    const Ref<TransportTruckCom> truck = object->Find<TransportTruckCom>("");
    truck->Init(std::move(truckModel));
    transPortTrucks.push_back(truck);
    // The truck stays at the start of the spline until OnUpdate takes it from this queue, so
    // trucks added together leave one after another.
    readyToGoOutTransportTrucks_.push_back(truck);
    return truck;
}

Ref<QuellanFieldCom> CenterMachineCom::GetLessestTruckField() {
    Ref<QuellanFieldCom> best;
    // The random order settles ties: with 2, 1 and 1 trucks, whichever of the last two comes up
    // first wins, as an equal count doesn't replace it.
    RandomUtils::RandomForeach(fields, [&](const Ref<QuellanFieldCom>& field) {
        if (field->IsUnlocked() && (!best || field->GetCurrentTruckNum() < best->GetCurrentTruckNum())) best = field;
        return false;
    });
    // Counted here, not on arrival, so that the next truck to ask already sees this one on its
    // way.
    if (best) best->RegisterTruck();
    return best;
}

int CenterMachineCom::GetSplineExitIdByField(const Ref<QuellanFieldCom>& field) const {
    const size_t index = std::ranges::find(fields, field) - fields.begin();
    // The third field has index 2 and so exit 8. A field that isn't in the list, or has no entry
    // in the table, falls back to the first exit.
    return kFieldExits[index < std::min(fields.size(), kFieldExits.size()) ? index : 0];
}

int CenterMachineCom::GetMostNearPointOnSpline(Vec3 position) const { return transportSpline->NearestPoint(position); }

bool CenterMachineCom::IsPlayingLadderAnim() const { return Clock::Time() < ladderBusyUntil_; }

// Three cases take a second and a half before the money comes. A `num` of zero skips the loop and
// pays at once.
Routine CenterMachineCom::AddQuellanCases(int num) {
    for (int i = 0; i < num; ++i) {
        co_await RealSeconds(kSecondsPerCase);
        AddQuellanCase();
    }
    const BigInt income = model->GetCurrentLvIncome(kIncomePerLoad);
    BoundChapter::ShowMoney(Owner().Position() + kMoneyOffset, income);
    ++loadsPaid;
    // Opened after the last wait, so the source is set just for this payment and not while the
    // routine is suspended.
    const Ledger::SourceScope source(Ledger::Source::Production);
    BoundChapter::Pay(income);
}

void CenterMachineCom::OnClick() {
    Log::Info("OnClick CenterMachine");
    WorkerPanel::AddPanelByStage(true, 1);
}

void CenterMachineCom::OnStart() {
    EvtDispatcher::AddListener(Events::OnTruckUnloadQuellans, Bind(this, &CenterMachineCom::OnTruckUnload));
    EvtDispatcher::AddListener(Events::OnTransportTruckUnlocked, Bind(this, &CenterMachineCom::OnTruckUnlocked));
    quellanLadderAnim_->onAnimEvtCb = Bind(this, &CenterMachineCom::OnLadderEvent);
}

void CenterMachineCom::OnUpdate() {
    // A truck that joins an empty queue leaves on the next update if the last departure was more
    // than a second ago.
    if (readyToGoOutTransportTrucks_.empty() || Clock::Time() - lastTruckGoOutTime_ <= kSecondsBetweenDepartures)
        return;
    lastTruckGoOutTime_ = Clock::Time();
    // Refers to the truck itself and not to its place in the queue, so it stays usable after the
    // erase.
    TransportTruckCom& truck = *readyToGoOutTransportTrucks_.front();
    readyToGoOutTransportTrucks_.erase(readyToGoOutTransportTrucks_.begin());
    truck.MoveTo(newTransportOutSpline_->PointPosition(1), TransportTruckCom::NORMAL_SPEED,
                 Bind(&truck, &TransportTruckCom::FindFreeFieldAndGo));
}

void CenterMachineCom::OnTruckUnlocked(const Payload& payload) {
    const auto& truckModel = payload.Get<std::shared_ptr<TransportTruckModel>>(0);
    if (truckModel->IsUnlocked()) AddNewTruck(truckModel);
}

void CenterMachineCom::OnTruckUnload() {
    quellanOnLadder_->SetActive(true);
    // Each unload moves the end to two seconds from now, so a second truck prolongs the busy time.
    ladderBusyUntil_ = Clock::Time() + kLadderSeconds;
    // Two trucks may tip together. Starting the clip afresh for the second would swallow the first one's load.
    ++loadsOnLadder_;
    quellanLadderAnim_->Play("center_ladder_work", DataStatic::player->GetAnimSpeed());
}

void CenterMachineCom::OnLadderEvent(const std::string& text) {
    if (text != "unloadQuellan") return;
    // One clip event drops every load that has gathered, two crops for two trucks. The count is
    // then zero, and a repeated event drops nothing.
    for (; loadsOnLadder_ > 0; --loadsOnLadder_) DropCrop();
}

void CenterMachineCom::DropCrop() {
    stickEff_->Play();
    // Counts the crops in the air; OnCropFallen stops the effect when the last has landed.
    ++stickEffCounter_;
    const Ref<SceneObject> crop = quellanPhysicAnim_->Owner().Clone(quellanPhysicAnim_->Owner().Parent());
    crop->SetActive(true);
    const Ref<AnimCom> falling = crop->GetComponent<AnimCom>();
    // Holds its own crop, so that overlapping falls each remove the right copy.
    falling->onAnimEvtCb = Closure(this, [this, crop](const std::string& event) {
        if (ToLower(event) == AnimCom::ANIM_END) OnCropFallen(*crop);
    });
    falling->Play("QuellanPhysicAnim", kFallingSpeed * DataStatic::player->GetAnimSpeed());
}

void CenterMachineCom::OnCropFallen(SceneObject& crop) {
    crop.Destroy();
    // The routine runs on its own, so cases of several loads may come down the chute at the same
    // time.
    Routine::Start(AddQuellanCases(model->GetCaseNumLv()));
    if (--stickEffCounter_ == 0) stickEff_->Stop();
}

void CenterMachineCom::AddQuellanCase() {
    ++casesSent;
    const Ref<SplineRunnerCom> box = quellanCaseTemplate_->Instantiate(OwnerRef())->Find<SplineRunnerCom>("");
    box->onFinishCb = Bind(this, &CenterMachineCom::OnCaseArrived);
    box->SetSpline(newQuellanCaseOutSpline_, kChuteSpeed);

    // Missions and the player's record count the case when it sets out, not when it reaches a
    // pile.
    MissionManager::Inst().AddMissionCurrentValueByType(eMissionType::complete, eMissionChildType::Prop, kCropCaseProp);
    DataStatic::playerRecord->SetProducedQuellanNum(
        NumberUtils::SaturatedAdd(DataStatic::playerRecord->GetProducedQuellanNum(), 1));
}

void CenterMachineCom::OnCaseArrived(SceneObject& box) {
    // Takes the first pile with room. When all are full the first one receives the case
    // regardless, so there must be at least one pile.
    const auto pile = std::ranges::find_if(quellanCasePiles_, [](const auto& each) { return !each->IsFull(); });
    (pile == quellanCasePiles_.end() ? quellanCasePiles_.at(0) : *pile)->Receive(1, box.Position());
    // Destroyed last, because the pile is given the position at which the case arrived.
    box.Destroy();
}
