/*
 * Reads and writes one SupermarketInfo record and works out the build countdown from it. The time
 * left is not stored: it follows from the start time, the full length and the seconds taken off,
 * so it runs on while the game is closed. Some setters save at once; those for goods, unlock
 * state, advert seconds and slot spins just change the record and leave saving to their caller.
 */
#include "features/supermarket/model/SuperMarketModel.h"

#include "engine/core/Clock.h"
#include "factory/model/ForkliftModel.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "save/PlayerInfo.h"

// The forklift model is built from info_, not from the parameter, which has been moved from by
// then. This relies on info_ being declared before supermarketForkliftModel_.
SuperMarketModel::SuperMarketModel(std::shared_ptr<SupermarketInfo> info)
    : info_(std::move(info)), supermarketForkliftModel_(std::make_shared<ForkliftModel>(info_->forkliftInfo)) {
    if (info_->UnlockMaxTime == 0) info_->UnlockMaxTime = Const::UnlockSupermarketTime;
}

void SuperMarketModel::StartUnlock() {
    if (!info_->UnlockTimeStr.empty()) return;
    SetUnlockTimeStr(TimeUtils::GetDateTimeStr());
    // The length is fixed in the record at the start, so GetMaxUnlockTime and the countdown keep
    // to it even if DataStatic's value changes later.
    info_->UnlockMaxTime = DataStatic::SuperMarketUnlockTime;
    DataStatic::player->Save();
    EvtDispatcher::Trigger(Events::UpdateSupermarketInfo);
}

void SuperMarketModel::Unlocked() {
    SetUnlocked(true);
    EvtDispatcher::Trigger(Events::UpdateSupermarketInfo);
    DataStatic::player->Save();
}

bool SuperMarketModel::IsUnlocked() const { return info_->IsUnlocked; }
void SuperMarketModel::SetUnlocked(bool built) { info_->IsUnlocked = built; }
const std::string& SuperMarketModel::GetUnlockTimeStr() const { return info_->UnlockTimeStr; }
void SuperMarketModel::SetUnlockTimeStr(std::string time) { info_->UnlockTimeStr = std::move(time); }

double SuperMarketModel::GetUnlockCompleteTime() const {
    if (info_->UnlockTimeStr.empty()) return kNotStarted;
    const double elapsed = TimeUtils::GetTimeSub(Clock::Now(), TimeUtils::GetDateTime(GetUnlockTimeStr()));
    // With a length of 600, 120 taken off and 100 elapsed, 380 are left. Past the end the result
    // is exactly 0, which FinishBuildIfDue compares against, and so stays distinct from
    // kNotStarted.
    return std::max(info_->UnlockMaxTime - info_->AccelTime - elapsed, 0.0);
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
    // Without a recorded time the first call records the present one, so the day is counted from
    // here and an empty string is not parsed.
    if (info_->lastFreeSlotTime.empty()) RecordLastFreeSlotTime();
    return TimeUtils::GetDateTime(info_->lastFreeSlotTime);
}

void SuperMarketModel::RecordLastFreeSlotTime() { info_->lastFreeSlotTime = TimeUtils::GetDateTimeStr(); }
int SuperMarketModel::GetUsedFreeSlotToday() const { return info_->freeSlotToday; }
void SuperMarketModel::ResetUsedFreeSlotToday() { info_->freeSlotToday = 0; }
void SuperMarketModel::AddUsedFreeSlotToday() {
    info_->freeSlotToday = NumberUtils::SaturatedAdd(info_->freeSlotToday, 1);
}
