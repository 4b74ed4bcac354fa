/*
 * Works out, from the saved record and the table row, which stage a rotating activity is in. The
 * stage is computed from the clock at each call, so nothing has to be advanced or reset. Entering
 * stamps unlockTime_, which then replaces openTime_ as the start and moves the deadline with it.
 */
#include "progression/model/RotationActivityModle.h"

#include "data/DicStatic.h"
#include "data/TableText.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "player/PropModel.h"
#include "save/PlayerInfo.h"

namespace {

bool IsNowWithin(DateTime first, DateTime last) {
    const DateTime now = Clock::Now();
    return first <= now && now <= last;
}

}  // namespace

RotationActivityModle::RotationActivityModle(std::shared_ptr<RotationActivityInfo> info)
    : info_(std::move(info)), data_(DicStatic::GetActivityDataByActivityId(info_->ActivityId)) {
    // Without a row both times stay empty, so Start() is empty and IsEntered() false. The stage
    // queries test these first, which keeps Deadline() from dereferencing a null data_.
    if (!data_) {
        Log::Error(fmt::format("ActivityData not find activityId = {}", info_->ActivityId));
        return;
    }
    openTime_ = DateTime::Parse(info_->OpenTime);
    unlockTime_ = DateTime::Parse(info_->UnlockTime);

    if (TableText::IsNone(data_->Rewards)) Log::Info(fmt::format("{} Rewards is Empty/-1 !!", data_->Id));
    for (std::string_view group : TableText::Entries(data_->Rewards, ';')) {
        rewards_.push_back(PropModel::ParseList(group, ','));
    }
    for (std::string_view target : TableText::Entries(data_->Condition, ';')) condition_.emplace_back(target);
}

bool RotationActivityModle::IsInActivityTime(const ActivityData& row) {
    const auto begin = DateTime::Parse(row.BeginTime);
    const auto finish = DateTime::Parse(row.FinishTime);
    return begin && finish && IsNowWithin(*begin, *finish);
}

int RotationActivityModle::GetChapterId() const { return data_ ? data_->ChapterId : -1; }
bool RotationActivityModle::IsEntered() const { return unlockTime_.has_value(); }
// Offered on 1 May with DurationDays 7, it stays open until 9 May 00:00; entered on 5 May, until
// 13 May 00:00.
std::optional<DateTime> RotationActivityModle::Start() const { return IsEntered() ? unlockTime_ : openTime_; }

// The day of the start comes on top of the whole days.
DateTime RotationActivityModle::Deadline() const { return Start().value().Date().AddDays(data_->DurationDays + 1); }

// A clock that was set back, as at the end of summer time, must not end the activity and wipe its chapter.
bool RotationActivityModle::IsOpening() const { return Start() && Clock::Now() <= Deadline(); }

bool RotationActivityModle::IsExchanging() const {
    return IsEntered() && IsNowWithin(Deadline(), Deadline().AddDays(data_->ExchangeDays));
}

bool RotationActivityModle::IsPass() const { return IsEntered() && !IsOpening() && !IsExchanging(); }

double RotationActivityModle::GetDuration() const { return IsOpening() ? Deadline() - Clock::Now() : 0; }

bool RotationActivityModle::UnlokcActivity() {
    // A second entry must not move the start, or the play window would begin again.
    if (IsEntered() || !data_) return false;
    unlockTime_ = Clock::Now();
    // The record gets the text form, which the constructor parses when a model is next built from
    // it. Saving is left to the caller.
    info_->UnlockTime = unlockTime_->ToString();
    return true;
}
