#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "player/PropTypes.h"

QUELLAN_ENUM(SpecialActivityID, FestivalActivity = 1, Recharge);

/// A dated activity as its JSON description gives it.
struct SpecialActivityInfo {
    int ActivityId = 0;
    int ChapterIndex = 0;
    int FrontChapterIndex = 0;
    std::string BeginTime;
    std::string FinishTime;
    int Duration = 0;              ///< Days of play.
    int ExchangeTimeDuration = 0;  ///< Days of claiming.
};

struct SpecialActivity {
    /// Reads {"Infos": [...]}; throws when the text is anything else.
    static SpecialActivity Parse(const std::string& json);

    std::vector<SpecialActivityInfo> Infos;
};

/// The calendar of a dated activity. It runs for each player from the moment their game first heard of it.
class SpecialActivityModel {
public:
    /// Throws when a date cannot be read.
    explicit SpecialActivityModel(SpecialActivityInfo info);
    virtual ~SpecialActivityModel() = default;

    /// Does nothing for a text that is no date.
    void UpdateOpenTime(std::string_view openTime);

    bool CanOpen() const;
    bool isOpening() const;
    bool isExchanging() const;
    /// Seconds between now and the end of play; 0 before it has an open time.
    double GetDuration() const;

    SpecialActivityID GetActivityId() const { return static_cast<SpecialActivityID>(info_.ActivityId); }
    int GetChapterIndex() const { return info_.ChapterIndex; }
    int GetFrontChapterIndex() const { return info_.FrontChapterIndex; }
    DateTime GetBeginTime() const { return beginTime_; }
    DateTime GetFinishTime() const { return finishTime_; }
    DateTime GetOpenTime() const { return openTime_.value_or(DateTime()); }
    DateTime GetEndTime() const { return endTime_; }

private:
    SpecialActivityInfo info_;
    DateTime beginTime_;
    DateTime finishTime_;
    std::optional<DateTime> openTime_;
    DateTime endTime_;
    DateTime exchangeTime_;
};

/// The activity that rewards, tier by tier, what the player spends in the store while it runs.
class RechargeActivityModel final : public SpecialActivityModel {
public:
    explicit RechargeActivityModel(SpecialActivityInfo info);

    const std::vector<PropList>& Rewards() const { return rewards_; }
    /// The threshold of each tier, in gems.
    const std::vector<float>& Condition() const { return condition_; }
    /// The store money spent.
    double RechargeValue() const { return rechargeValue_; }
    void AddRechargeValue(double spent) { rechargeValue_ += spent; }

    /// Whether that tier was claimed. A tier that does not exist never is.
    bool GetIndexStage(int index) const { return HasTier(index) && gradeStage_[index]; }
    void SetRewardByIndex(int index);
    bool HasTier(int index) const { return index >= 0 && index < std::ssize(gradeStage_); }

    /// The state as it is saved, such as "4.99;1,0,0".
    std::string GetString() const;
    void UpdateRechargeActivityInfo(std::string_view saved);

private:
    std::vector<PropList> rewards_;
    std::vector<float> condition_;
    std::vector<bool> gradeStage_;
    double rechargeValue_ = 0;
};
