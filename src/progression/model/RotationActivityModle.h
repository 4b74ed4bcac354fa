#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "player/PropTypes.h"

struct ActivityData;
struct RotationActivityInfo;

/// One time-limited activity. It is on offer until the player enters it; from then it can be played for some days, up
/// to a midnight, and its rewards claimed for some more. After that it is over.
class RotationActivityModle {
public:
    /// Logs an error when the record's activity has no row.
    explicit RotationActivityModle(std::shared_ptr<RotationActivityInfo> info);

    /// Whether the row has fixed dates, and today is among them.
    static bool IsInActivityTime(const ActivityData& row);

    bool HasData() const { return data_ != nullptr; }
    /// -1 without a row.
    int GetChapterId() const;
    const std::shared_ptr<RotationActivityInfo>& GetRAInfo() const { return info_; }
    /// One group for each target.
    const std::vector<PropList>& GetRewards() const { return rewards_; }
    /// The incomes to reach, as decimal texts.
    const std::vector<std::string>& GetCondition() const { return condition_; }

    /// On offer, or being played.
    bool IsOpening() const;
    bool IsExchanging() const;
    /// One that was never entered is never over.
    bool IsPass() const;
    /// Seconds until it stops being open; 0 while claiming.
    double GetDuration() const;

    /// Starts the play window. False when it was entered before.
    bool UnlokcActivity();

private:
    bool IsEntered() const;
    /// When it was entered or, until then, offered.
    std::optional<DateTime> Start() const;
    DateTime Deadline() const;

    std::shared_ptr<RotationActivityInfo> info_;
    std::shared_ptr<const ActivityData> data_;
    std::optional<DateTime> openTime_;
    std::optional<DateTime> unlockTime_;
    std::vector<PropList> rewards_;
    std::vector<std::string> condition_;
};
