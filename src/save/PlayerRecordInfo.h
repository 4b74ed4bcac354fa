#pragma once

#include "engine/core/DateTime.h"
#include "framework/save/BaseSaveInfo.h"

/// The save record of the player's history: dates, counters and passed guide steps.
struct PlayerRecordInfo : BaseSaveInfo {
    static constexpr const char* kEntry = "PlayerRecordInfo";

    std::string installGameDate;
    std::string lastLeaveGameDate;  ///< Moves into the chapters when first read.
    std::string lastSignupDate;
    std::string nextRateUsDate;
    bool hasRateUs = false;
    int signupDays = 0;
    std::string lastWatchADTime;
    int rewardVideoWatchedNum = 0;
    int watchVideoNumToday = 0;  ///< Restarts only after two days without one.
    bool hasRateUsOrRefuseThrice = false;
    int RateUsShowTime = 0;
    std::string lastRatingPopupDateStr;
    std::string iapTimes;     ///< "key_count," for each product.
    std::string missionDate;  ///< Start of the daily missions.
    int watchADToday_every = 0;
    std::string lastWatchADTime_every;
    int openChestToday = 0;
    std::string lastOpenChestTime;
    int upgradeMachineToday = 0;
    std::string lastUpgradeMachineTime;
    int orderCountToday = 0;
    std::string lastOrderTime;
    int upgradeManagerToday = 0;
    std::string lastUpgradeMangerTime;
    int producedQuellanNum = 0;
    int selledQuellanNum = 0;
    int orderFinishedNum = 0;
    std::vector<int> GuidePass;
    int GameTime = 0;  ///< Seconds played.
    double AggregatedAdValue = 0;
    bool FirstRecharge = false;
    bool IsScore = false;   ///< Has rated the game.
    bool IsAdvice = false;  ///< Has sent feedback.
    bool DebugOpen = false;
    std::string Duid;            ///< Device id.
    int Language = 0;            ///< A system language number.
    std::string RevenueReports;  ///< "name:value" split by ",".
    std::string usedResources;   ///< "name_amount," for each currency.
    bool FirstOpen = false;
    bool CkeckAchievement = false;
    std::string LCADTasksDate;  ///< Last day with all daily missions done.
    int CCADTasksTimes = 0;     ///< Such days in a row.
    int CSOrderProps = 0;       ///< Goods sold by the supermarket.
    int GVMTimes = 0;           ///< Vending machine payouts.
    int GFundingTimes = 0;      ///< VIP rewards.
    std::string lastRefreshManagerSellDate;
    std::string InstallReferrer;

    QUELLAN_FIELDS(installGameDate, lastLeaveGameDate, lastSignupDate, nextRateUsDate, hasRateUs, signupDays,
                   lastWatchADTime, rewardVideoWatchedNum, watchVideoNumToday, hasRateUsOrRefuseThrice, RateUsShowTime,
                   lastRatingPopupDateStr, iapTimes, missionDate, watchADToday_every, lastWatchADTime_every,
                   openChestToday, lastOpenChestTime, upgradeMachineToday, lastUpgradeMachineTime, orderCountToday,
                   lastOrderTime, upgradeManagerToday, lastUpgradeMangerTime, producedQuellanNum, selledQuellanNum,
                   orderFinishedNum, GuidePass, GameTime, AggregatedAdValue, FirstRecharge, IsScore, IsAdvice,
                   DebugOpen, Duid, Language, RevenueReports, usedResources, FirstOpen, CkeckAchievement, LCADTasksDate,
                   CCADTasksTimes, CSOrderProps, GVMTimes, GFundingTimes, lastRefreshManagerSellDate, InstallReferrer);

    PlayerRecordInfo();
    void InitDefault() override;
    /// No count is below 0.
    void Validate() const override;

    /// One of the dates above. An empty or broken one reads as the year 1: long ago.
    static DateTime DateOf(std::string_view text);
    /// Before or after.
    static double DaysFromNow(std::string_view date);

    /// Whether today's sign-in is still to come.
    bool CanSignup() const;
    /// Counts a rewarded advert; false when that restarted `watchVideoNumToday`.
    bool CountRewardAD();
};
