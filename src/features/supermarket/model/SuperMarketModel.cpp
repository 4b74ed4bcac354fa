#include "features/supermarket/model/SuperMarketModel.h"

#include "engine/core/Clock.h"
#include "factory/model/ForkliftModel.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "save/PlayerInfo.h"

SuperMarketModel::SuperMarketModel(std::shared_ptr<SupermarketInfo> info)
    : info_(std::move(info)), supermarketForkliftModel_(std::make_shared<ForkliftModel>(info_->forkliftInfo)) {
    if (info_->UnlockMaxTime == 0) info_->UnlockMaxTime = Const::UnlockSupermarketTime;
    if (!info_->UnlockTimeStr.empty()) unlockTime_ = TimeUtils::GetDateTime(info_->UnlockTimeStr);
}

void SuperMarketModel::StartUnlock() {
    if (!info_->UnlockTimeStr.empty()) return;
    unlockTime_ = Clock::Now();
    info_->UnlockTimeStr = TimeUtils::GetDateTimeStr(unlockTime_);
    info_->UnlockMaxTime = DataStatic::SuperMarketUnlockTime;
    DataStatic::player->Save();
    EvtDispatcher::Trigger(Events::UpdateSupermarketInfo);
}

void SuperMarketModel::Unlocked() {
    info_->IsUnlocked = true;
    EvtDispatcher::Trigger(Events::UpdateSupermarketInfo);
    DataStatic::player->Save();
}

bool SuperMarketModel::IsUnlocked() const { return info_->IsUnlocked; }

double SuperMarketModel::GetUnlockCompleteTime() const {
    if (info_->UnlockTimeStr.empty()) return kNotStarted;
    return std::max(info_->UnlockMaxTime - info_->AccelTime - TimeUtils::GetTimeSub(Clock::Now(), unlockTime_), 0.0);
}

int SuperMarketModel::GetMaxUnlockTime() const {
    return info_->UnlockTimeStr.empty() ? DataStatic::SuperMarketUnlockTime : info_->UnlockMaxTime;
}

int SuperMarketModel::GetAccelTime() const { return info_->AccelTime; }
void SuperMarketModel::SetAccelTime(int seconds) { info_->AccelTime = seconds; }

int SuperMarketModel::GetCurCPoints() const { return info_->CurConstructionPoints; }

void SuperMarketModel::SetCurCPoints(int points) {
    info_->CurConstructionPoints = points;
    DataStatic::player->Save();
}

const std::string& SuperMarketModel::GetSupermProduceLastTime() const { return info_->ProduceLastTime; }

void SuperMarketModel::SetSupermProduceLastTime(std::string time) {
    info_->ProduceLastTime = std::move(time);
    DataStatic::player->Save();
}

PropList SuperMarketModel::GetInStockProps() const { return PropModel::Info2Model(info_->InStockProps); }
PropList SuperMarketModel::GetOrderProps() const { return PropModel::Info2Model(info_->OrderProps); }
PropList SuperMarketModel::GetCapacityProps() const { return PropModel::Info2Model(info_->CapacityProps); }
void SuperMarketModel::SetInStockProps(const PropList& props) { info_->InStockProps = PropModel::Model2Info(props); }
void SuperMarketModel::SetOrderProps(const PropList& props) { info_->OrderProps = PropModel::Model2Info(props); }
void SuperMarketModel::SetCapacityProps(const PropList& props) { info_->CapacityProps = PropModel::Model2Info(props); }

DateTime SuperMarketModel::GetLastFreeSlotTime() {
    if (info_->lastFreeSlotTime.empty()) RecordLastFreeSlotTime();
    return TimeUtils::GetDateTime(info_->lastFreeSlotTime);
}

void SuperMarketModel::RecordLastFreeSlotTime() { info_->lastFreeSlotTime = TimeUtils::GetDateTimeStr(); }
int SuperMarketModel::GetUsedFreeSlotToday() const { return info_->freeSlotToday; }
void SuperMarketModel::ResetUsedFreeSlotToday() { info_->freeSlotToday = 0; }
void SuperMarketModel::AddUsedFreeSlotToday() { ++info_->freeSlotToday; }
