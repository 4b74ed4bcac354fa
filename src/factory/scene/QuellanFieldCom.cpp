/*
 * Joins a field's model to its scene objects. Init stores the model before the steps that read it,
 * starts the harvester and listens for unlocking; the pieces are then reached through one flat
 * list, addressed by line.
 */
#include "factory/scene/QuellanFieldCom.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/QuellanFieldModel.h"
#include "factory/scene/HarvesterCom.h"
#include "factory/scene/QuellanFieldLineCom.h"
#include "framework/events/EvtDispatcher.h"
#include "screens/machines/WorkerPanel.h"

QUELLAN_COMPONENT(QuellanFieldCom);

void QuellanFieldCom::Init(std::shared_ptr<QuellanFieldModel> fieldModel) {
    model = std::move(fieldModel);
    RefreshViews();
    harvester->Init(model->harvester, this);
    EvtDispatcher::AddListener(Events::OnFieldUnlocked, Bind(this, &QuellanFieldCom::OnFieldUnlocked));
    for (int lineId = 0; lineId < kLineCount; ++lineId) SetReady(lineId, lineId == 0);
}

int QuellanFieldCom::GetId() const { return model ? model->GetId() : -1; }

bool QuellanFieldCom::IsUnlocked() const { return model && model->IsUnlocked(); }

void QuellanFieldCom::OnClick() {
    Log::Info("OnClick Field");
    WorkerPanel::AddPanelByStage(false, GetId());
}

void QuellanFieldCom::RebornLine(int lineId) {
    for (int i = 0; i < kPiecesPerLine; ++i) lines_.at(lineId * kPiecesPerLine + i)->RestartGrow();
}

void QuellanFieldCom::SetReady(int lineId, bool ready) {
    for (int i = 0; i < kPiecesPerLine; ++i) lines_.at(lineId * kPiecesPerLine + i)->SetReady(ready);
}

Vec3 QuellanFieldCom::GetTransportTruckEnterPos(int lineId) const { return GetSplineById(lineId)->PointPosition(0); }

void QuellanFieldCom::OnFieldUnlocked(const Payload& payload) {
    // The event may concern another field, so the ids are compared before the views change.
    if (payload.Get<std::shared_ptr<QuellanFieldModel>>(0)->GetId() == GetId()) RefreshViews();
}

void QuellanFieldCom::RefreshViews() {
    unlockObj_->SetActive(IsUnlocked());
    lockObj_->SetActive(!IsUnlocked());
}
