/*
 * Reads dated activities from JSON and works out when play and claiming run. UpdateOpenTime()
 * turns the moment of first hearing into an opening, an end and a claiming limit, and the stage
 * queries compare the clock with these. Until then isOpening() falls back on the begin and finish
 * dates. The recharge variant adds reward tiers and a running total, which GetString() writes as
 * text and UpdateRechargeActivityInfo() reads back.
 */
#include "progression/model/SpecialActivityModel.h"

#include <nlohmann/json.hpp>

#include "data/DicStatic.h"
#include "data/TableText.h"
#include "engine/core/Clock.h"
#include "framework/utils/NumberText.h"
#include "player/PropModel.h"

// The member names serve as the JSON keys, and a key that is absent keeps the member's default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SpecialActivityInfo, ActivityId, ChapterIndex, FrontChapterIndex,
                                                BeginTime, FinishTime, Duration, ExchangeTimeDuration)

namespace {

bool IsNowBetween(DateTime after, DateTime before) {
    const DateTime now = Clock::Now();
    return after < now && now < before;
}

}  // namespace

SpecialActivity SpecialActivity::Parse(const std::string& json) {
    return {nlohmann::json::parse(json).at("Infos").get<std::vector<SpecialActivityInfo>>()};
}

SpecialActivityModel::SpecialActivityModel(SpecialActivityInfo info)
    : info_(std::move(info)),
      beginTime_(DateTime::Parse(info_.BeginTime).value()),
      finishTime_(DateTime::Parse(info_.FinishTime).value()) {}

void SpecialActivityModel::UpdateOpenTime(std::string_view openTime) {
    const auto heardOf = DateTime::Parse(openTime);
    if (!heardOf) return;
    if (*heardOf > finishTime_) {
        // Too late to take part: the end is not after the opening and equals the claiming limit,
        // so neither window can contain the present.
        openTime_ = finishTime_;
        endTime_ = exchangeTime_ = finishTime_.Date();
    } else {
        openTime_ = std::max(*heardOf, beginTime_);
        // Opened on 3 May at 10:00 with Duration 5, play ends on 9 May at 00:00; an
        // ExchangeTimeDuration of 2 then gives 12 May at 00:00.
        endTime_ = openTime_->Date().AddDays(info_.Duration + 1);
        exchangeTime_ = endTime_.AddDays(info_.ExchangeTimeDuration + 1);
    }
}

bool SpecialActivityModel::CanOpen() const { return IsNowBetween(beginTime_, finishTime_); }
bool SpecialActivityModel::isOpening() const { return openTime_ ? IsNowBetween(*openTime_, endTime_) : CanOpen(); }
bool SpecialActivityModel::isExchanging() const { return openTime_ && IsNowBetween(endTime_, exchangeTime_); }
double SpecialActivityModel::GetDuration() const { return openTime_ ? std::abs(endTime_ - Clock::Now()) : 0; }

RechargeActivityModel::RechargeActivityModel(SpecialActivityInfo info) : SpecialActivityModel(std::move(info)) {
    // The row is found by the fixed Recharge id, not by the ActivityId in info. Without it there
    // are no tiers, and HasTier() is false for every index.
    const auto row = DicStatic::GetActivityDataByActivityId(static_cast<int>(SpecialActivityID::Recharge));
    if (!row) return;
    for (std::string_view tier : TableText::Entries(row->Rewards, ';')) {
        rewards_.push_back(PropModel::ParseList(tier, ','));
    }
    for (std::string_view gems : TableText::Entries(row->Condition, ',')) {
        // An unreadable threshold becomes 0 instead of being left out, so the later tiers keep
        // their index.
        condition_.push_back(TryParseFloat(gems).value_or(0));
    }
    gradeStage_.resize(rewards_.size());
}

void RechargeActivityModel::SetRewardByIndex(int index) {
    if (HasTier(index)) gradeStage_[index] = true;
}

std::string RechargeActivityModel::GetString() const {
    // As ints the flags print as 1 and 0, the form that UpdateRechargeActivityInfo() compares
    // with.
    const std::vector<int> claimed(gradeStage_.begin(), gradeStage_.end());
    return fmt::format("{};{}", rechargeValue_, fmt::join(claimed, ","));
}

void RechargeActivityModel::UpdateRechargeActivityInfo(std::string_view saved) {
    const auto parts = TableText::Entries(saved, ';');
    rechargeValue_ = parts.empty() ? 0 : TryParseDouble(parts[0]).value_or(0);
    if (parts.size() < 2) return;
    const auto flags = TableText::Entries(parts[1], ',');
    // Saved flags beyond the present tiers are ignored, and tiers without a saved flag keep their
    // state.
    for (size_t tier = 0; tier < std::min(flags.size(), gradeStage_.size()); ++tier) {
        gradeStage_[tier] = flags[tier] == "1";
    }
}
