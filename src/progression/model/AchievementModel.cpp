/*
 * Turns an achievement's table row into a counting word and a list of thresholds, works out the
 * percentage a count has earned, and passes gains on to the game service.
 */
#include "progression/model/AchievementModel.h"

#include "data/DicStatic.h"
#include "engine/core/Log.h"
#include "factory/model/Levels.h"
#include "framework/utils/Extend.h"
#include "platform/GameService.h"

AchievementModel::AchievementModel(const platform::Achievement& achievement)
    : achievementId_(achievement.id),
      percentCompleted_(achievement.percentCompleted),
      data_(DicStatic::GetAchievementsData(achievement.id)) {
    if (!data_) {
        Log::Error(fmt::format("[AchievementModel] id = {} Create Faild!!!", achievementId_));
        return;
    }
    // A Param such as "login_3;7;30" gives the word "login" and the thresholds 3, 7 and 30. A
    // missing part makes `at` throw.
    const auto parts = TableText::Entries(data_->Param, '_');
    paramType_ = ToLower(parts.at(0));
    params_ = TableText::Ints(parts.at(1), ';');
}

int AchievementModel::Id() const { return data_ ? data_->Id : -1; }

AchievementType AchievementModel::AchiType() const {
    return data_ ? static_cast<AchievementType>(data_->Type) : AchievementType::Empty;
}

int AchievementModel::GetParams(int index) const { return GetValueOrLastOne(params_, index); }

// Looks from the last threshold down, so they must rise. With three, the share is 100 / 3 = 33:
// one reached gives 33, two give 66, and the last gives exactly 100 rather than 99. Without
// thresholds the loop is skipped, so nothing is divided by zero.
int AchievementModel::GetProgress(int value) const {
    const int count = GetParamsCount();
    for (int reached = count; reached > 0; --reached) {
        if (value >= params_[reached - 1]) return reached == count ? 100 : reached * (100 / count);
    }
    return 0;
}

void AchievementModel::ReportProgress(double percent, Callback<bool> done) {
    Log::Info(fmt::format("[AchievementModel] ReportProgress {} {}%/{}%", achievementId_, percentCompleted_, percent));
    // Without a gain `done` is not called, so a caller must not wait for it.
    if (percent <= percentCompleted_) return;
    percentCompleted_ = percent;
    platform::Get<platform::GameService>().ReportAchievement(
        {achievementId_, percent},
        [done](platform::ServiceStatus status) { done(status == platform::ServiceStatus::Success); });
}

std::string AchievementModel::ToString() const {
    return fmt::format("AchievementID ={} PercentCompleted = {}% ", achievementId_, percentCompleted_);
}
