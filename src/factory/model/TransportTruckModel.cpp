/*
 * Keeps a truck's unlocked state in its shared saved record and raises an event when that state
 * changes.
 */
#include "factory/model/TransportTruckModel.h"

#include "framework/events/EvtDispatcher.h"
#include "save/ChapterInfo.h"

int TransportTruckModel::GetId() const { return info_->id; }
bool TransportTruckModel::IsUnlocked() const { return info_->isUnlocked; }

void TransportTruckModel::SetUnlocked(bool unlocked) {
    if (unlocked == info_->isUnlocked) return;
    // Written before the event, so handlers read the new state.
    info_->isUnlocked = unlocked;
    EvtDispatcher::Trigger(Events::OnTransportTruckUnlocked, {shared_from_this()});
}
