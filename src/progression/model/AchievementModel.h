#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

struct AchievementsData;
namespace platform {
struct Achievement;
}

QUELLAN_ENUM(AchievementType, Empty, Login, Unlock, Complete, Sellout, UpGrade, GetReward);

/// The words by which an achievement's row says what it counts.
namespace AchievementParamType {
inline constexpr const char* Login = "login";
inline constexpr const char* Activitychapter = "activitychapter";
inline constexpr const char* Order = "order";
inline constexpr const char* Shopprop = "shopprop";
inline constexpr const char* Field = "field";
inline constexpr const char* washed = "washed";
inline constexpr const char* Cutted = "cutted";
inline constexpr const char* Fried = "fried";
inline constexpr const char* Packed = "packed";
inline constexpr const char* Workitem = "workitem";
inline constexpr const char* Funding = "funding";
inline constexpr const char* Alldailytasks = "alldailytasks";
inline constexpr const char* Chapter = "chapter";
inline constexpr const char* Slots = "slots";
inline constexpr const char* Vendingmachine = "vendingmachine";
inline constexpr const char* Manager = "manager";
}  // namespace AchievementParamType

/// An achievement of the game service, joined with the row that gives its thresholds.
class AchievementModel {
public:
    /// Logs an error when it has no row, and throws when the row's thresholds cannot be read.
    explicit AchievementModel(const platform::Achievement& achievement);

    bool HasData() const { return data_ != nullptr; }
    /// The row's id; -1 without one.
    int Id() const;
    /// The service's id.
    const std::string& AchievementID() const { return achievementId_; }
    AchievementType AchiType() const;
    const std::string& ParamType() const { return paramType_; }
    double PercentCompleted() const { return percentCompleted_; }
    bool IsCompleted() const { return percentCompleted_ >= 100; }

    /// The last threshold serves beyond the end.
    int GetParams(int index) const;
    int GetParamsCount() const { return static_cast<int>(params_.size()); }
    /// The percentage that a count of `value` has earned: an equal share for each threshold reached.
    int GetProgress(int value) const;
    /// Tells the service, but only of a gain; `done` then hears whether it arrived.
    void ReportProgress(double percent, Callback<bool> done);

    std::string ToString() const;

private:
    std::string achievementId_;
    double percentCompleted_;
    std::shared_ptr<const AchievementsData> data_;
    std::string paramType_;
    std::vector<int> params_;
};

/// The base of a connection to an achievement service.
class BaseAchievementHandler {
public:
    virtual ~BaseAchievementHandler() = default;
    virtual void Init() {}
    virtual bool IsInited() const { return isInited_; }
    virtual bool IsInitFailed() const { return isInitFailed_; }
    virtual bool IsLogined() const { return isLogined_; }
    virtual void Login() {}

protected:
    bool isInited_ = false;
    bool isLogined_ = false;
    bool isInitFailed_ = false;
};

class GameServiceAchievementHandler final : public BaseAchievementHandler {};
