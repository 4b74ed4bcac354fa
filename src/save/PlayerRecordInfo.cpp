/*
 * Gives a new player's history its starting values, refuses one whose counts or list length are
 * impossible, and answers questions about its dates. Dates are kept as text and read through
 * DateOf, so an unset one counts as long ago. That lets a player without a date sign in, and
 * starts a fresh run of adverts for one who has watched none.
 */
#include "save/PlayerRecordInfo.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "framework/localization/SystemLanguage.h"
#include "framework/utils/NumberUtils.h"
#include "platform/Device.h"
#include "save/RecordChecks.h"

namespace {

constexpr int kHoursBeforeRating = 2;

// Counts from 0: 1 January gives 0 and 1 February 31. The year is lost, so a caller has to compare
// it separately.
double DayOfYear(DateTime date) { return (date.Date() - DateTime(date.Year(), 1, 1)) / DateTime::kSecondsPerDay; }

}  // namespace

PlayerRecordInfo::PlayerRecordInfo()
    : Language(static_cast<int>(LanguageFromTag(platform::Get<platform::Device>().LanguageTag()))) {}

// The reset runs the constructor again, so Language is taken from the device anew.
void PlayerRecordInfo::InitDefault() {
    *this = {};
    const DateTime now = Clock::Now();
    // lastSignupDate is not in this list: it stays empty, so CanSignup is true from the first day.
    for (std::string* date :
         {&installGameDate, &lastLeaveGameDate, &lastWatchADTime, &lastRatingPopupDateStr, &missionDate,
          &lastWatchADTime_every, &lastOpenChestTime, &lastUpgradeMachineTime, &lastOrderTime, &lastUpgradeMangerTime})
        *date = now.ToString();
    nextRateUsDate = now.AddHours(kHoursBeforeRating).ToString();
    FirstOpen = CkeckAchievement = true;
}

void PlayerRecordInfo::Validate() const {
    using namespace record_checks;
    // Each counts up from 0, and stops at the largest whole number.
    CheckCounts({{"signupDays", signupDays},
                 {"rewardVideoWatchedNum", rewardVideoWatchedNum},
                 {"watchVideoNumToday", watchVideoNumToday},
                 {"RateUsShowTime", RateUsShowTime},
                 {"watchADToday_every", watchADToday_every},
                 {"openChestToday", openChestToday},
                 {"upgradeMachineToday", upgradeMachineToday},
                 {"orderCountToday", orderCountToday},
                 {"upgradeManagerToday", upgradeManagerToday},
                 {"producedQuellanNum", producedQuellanNum},
                 {"selledQuellanNum", selledQuellanNum},
                 {"orderFinishedNum", orderFinishedNum},
                 {"GameTime", GameTime},
                 {"CCADTasksTimes", CCADTasksTimes},
                 {"CSOrderProps", CSOrderProps},
                 {"GVMTimes", GVMTimes},
                 {"GFundingTimes", GFundingTimes}});
    CheckLength("GuidePass", GuidePass.size(), kLongestList);
}

DateTime PlayerRecordInfo::DateOf(std::string_view text) { return DateTime::Parse(text).value_or(DateTime()); }

double PlayerRecordInfo::DaysFromNow(std::string_view date) {
    return std::abs(Clock::Now() - DateOf(date)) / DateTime::kSecondsPerDay;
}

bool PlayerRecordInfo::CanSignup() const {
    const DateTime last = DateOf(lastSignupDate);
    const DateTime now = Clock::Now();
    // The year is needed as well: after a sign-in on 31 December, 1 January is day 0, which alone
    // would not look like a later day.
    return last.Year() < now.Year() || DayOfYear(last) < DayOfYear(now);
}

bool PlayerRecordInfo::CountRewardAD() {
    // Has to be worked out before lastWatchADTime is overwritten, or the gap would be about 0 and
    // no run would ever end. From a count of 3, an advert 30 hours later gives 4, and one 50 hours
    // later gives 1.
    const bool runGoesOn = DaysFromNow(lastWatchADTime) < 2;
    rewardVideoWatchedNum = NumberUtils::SaturatedAdd(rewardVideoWatchedNum, 1);
    watchVideoNumToday = runGoesOn ? NumberUtils::SaturatedAdd(watchVideoNumToday, 1) : 1;
    lastWatchADTime = Clock::Now().ToString();
    return runGoesOn;
}
