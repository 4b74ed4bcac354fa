#include "factory/scene/TransportTruckCom.h"

#include "engine/core/Log.h"
#include "engine/motion/TriggerBox.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/TransportTruckModel.h"
#include "factory/scene/AnimCom.h"
#include "factory/scene/HarvesterCom.h"
#include "factory/scene/QuellanFieldCom.h"
#include "factory/scene/TransportTruckStates.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "screens/machines/WorkerPanel.h"

QUELLAN_COMPONENT(TransportTruckCom);
QUELLAN_COMPONENT(TransportTruckClickerCom);

int TransportTruckCom::GetId() const { return model->GetId(); }

void TransportTruckCom::FindFreeFieldAndGo() { ChangeState<TransportTruckFindFreeFieldState>(*this); }

void TransportTruckCom::SetFieldAndGoToEnterPos(const Ref<QuellanFieldCom>& field, int lineId) {
    currentField = field;
    if (lineId == -1) return;
    MoveTo(field->GetTransportTruckEnterPos(lineId), NORMAL_SPEED,
           Closure(this, [this, lineId] { ChasingHarvester(lineId); }));
}

void TransportTruckCom::SetFieldAndGoToEnterPos(const Ref<QuellanFieldCom>& field) {
    SetFieldAndGoToEnterPos(field, field->harvester->currentLineId);
}

void TransportTruckCom::ChasingHarvester(int lineId) { ChangeState<TransportTruckChasingState>(*this, lineId); }

void TransportTruckCom::GoToUnloadQuellan(int lastLineId) {
    ChangeState<TransportTruckGoOutFieldState>(*this, lastLineId);
}

void TransportTruckCom::UnloadQuellans(int loopPoint) {
    ChangeState<TransportTruckUnloadQuellanState>(*this, loopPoint);
}

void TransportTruckCom::SetPercent(float percent) {
    constexpr float kHiddenFill = 0.2f;
    percent_ = Clamp01(percent);
    bocketQuellans_->SetActive(percent_ > kHiddenFill);
    bocketQuellans_->SetLocalScale(Clamp01(percent_ - kHiddenFill));
}

void TransportTruckCom::PlayUnloadAnim() {
    animCom->Play("transporttruck_unloadquellan_anim", DataStatic::player->GetAnimSpeed());
}

void TransportTruckCom::OnClick() {
    Log::Info("OnClick transportTruck");
    WorkerPanel::AddPanelByStage(true, 0);
}

void TransportTruckCom::OnStart() {
    if (followCar_) followCar_->SetParent(Owner().Parent());
    SetPercent(0);
    const Ref<TriggerBox> trigger = Find<TriggerBox>("");
    trigger->onStay.Add(Bind(this, &TransportTruckCom::OnContact));
    trigger->onExit.Add(Bind(this, &TransportTruckCom::OnContactEnd));
}

void TransportTruckCom::OnContact(SceneObject& body) {
    if (isFrontHasCar) return;
    const auto* other = body.ComponentPointer<TransportTruckCom>();
    if (other && other->currentFieldLineId == currentFieldLineId && IsAhead(body)) return CheckIfNoCarOnFrontThenGo();
    onColliderStayCb(body);
}

void TransportTruckCom::OnContactEnd(SceneObject& body) {
    ignoreFrontCar = false;
    onColliderExitCb(body);
}

void TransportTruckClickerCom::OnClick() { WorkerPanel::AddPanelByStage(true, 0); }
