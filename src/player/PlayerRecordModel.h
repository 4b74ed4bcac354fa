#pragma once

#include <map>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "framework/localization/SystemLanguage.h"
#include "save/PlayerRecordInfo.h"

/// The player's history: sign-ins, daily counters, offline time, play time and running totals.
///
/// Only the operations marked "Saves" write the record; other changes go along with the next of them.
class PlayerRecordModel final : public Object {
public:
    struct DailyCounter;

    static std::shared_ptr<PlayerRecordModel> GetPlayerRecord(std::shared_ptr<PlayerRecordInfo> record);
    explicit PlayerRecordModel(std::shared_ptr<PlayerRecordInfo> record);

    const std::shared_ptr<PlayerRecordInfo> info;

    void Save();

    /// Saves.
    void RecordWatchRewardAD();
    int GetTodayWatchRewardADTime() const { return info->watchVideoNumToday; }
    int GetInstallDays() const;
    DateTime GetInstallGameDate() const;
    /// What the cloud copy is given as its played time.
    int GetInstallTimeDuration() const { return 0; }

    // The counters of the daily missions. Recording does nothing in an activity chapter. Each saves.
    void RecordWatchAD_Daily();
    void RecordOpenChest_Daily();
    void RecordUpgradeMachine_Daily();
    void RecordOrderCount_Daily();
    void RecordUpgradeMangerCount_Daily();
    void ResetWatchADCount_Daily();
    void ResetOpenChestCount_Daily();
    void ResetUpgradeMachineCount_Daily();
    void ResetOrderCount_Daily();
    void ResetUpgradeMangerCount_Daily();

    int GetWatchADCount_Daily() const { return info->watchADToday_every; }
    int GetOpenChestCount_Daily() const { return info->openChestToday; }
    int GetUpgradeMachineCount_Daily() const { return info->upgradeMachineToday; }
    int GetOrderCount_Daily() const { return info->orderCountToday; }
    int GetUpgradeMangerCount_Daily() const { return info->upgradeManagerToday; }

    /// Starts a new day of daily missions. Saves.
    void RefreshMissionDate();
    /// Midnight of that day.
    DateTime GetMissionDate() const;

    bool CanSignup() const { return info->CanSignup(); }
    /// False when today's sign-in was already made. Saves.
    bool Signup();
    int GetSignupDays() const { return info->signupDays; }
    void RetSignupDays() { info->signupDays = 0; }

    /// Stamps the open chapters of the current kind, and saves the player.
    void RecordLastLeaveGame();
    /// Whole minutes since the player left the current chapter.
    int GetOfflineMins();

    // The village shop's manager cards, which change once a day.
    bool CanResetLastManagerSellDate() const;
    /// Moves on by whole days, so the change stays at the same time of day.
    void ResetLastManagerSellDate();
    /// Starts the day over from now.
    void RefreshLastManagerSellDate();
    /// As "HH:mm:ss".
    std::string GetResetTimeLeft();

    /// Takes {"thresholds":[{"event_name":..., "threshold":...}]} from remote configuration.
    void UpdateRevenueReportsName(const std::string& text);
    const std::map<std::string, double>& GetRevenueReportsName() const { return revenueEventNames_; }
    double GetRevenueReport(const std::string& name) const;
    void UpdateRevenueReport(const std::string& name, double value);
    /// Saves, unless nothing was ever reported.
    void SaveRevenueStr();
    /// Saves.
    void SetAggregatedAdValue(double value);
    double GetAggregatedAdValue() const { return info->AggregatedAdValue; }
    /// Takes a JSON object of attribution tokens by event name.
    void UpdateAdjustToken(const std::string& text);
    /// Empty when there is none.
    std::string GetAdjustToken(const std::string& name) const;

    void AddIapTimes(const std::string& key);
    void AddUsedRecources(const std::string& key, int value);

    // These two save when they change the list.
    void SetGuidePass(int id);
    void DelGuidePass(int id);
    const std::vector<int>& GetGuidePass() const { return info->GuidePass; }

    int GetGameTime() const { return info->GameTime; }
    /// Saves.
    void SetGameTime(int seconds);
    /// Completed five-minute blocks of play.
    int GetGameTimeStage() const;

    bool IsFirstOpen() const { return info->FirstOpen; }
    /// On the first start, reports it two seconds from now.
    void FirstOpen();

    /// Made on first use.
    const std::string& GetDuid();
    SystemLanguage GetLanguage() const { return static_cast<SystemLanguage>(info->Language); }
    void SetLanguage(SystemLanguage language) { info->Language = static_cast<int>(language); }

    int GetProducedQuellanNum() const { return info->producedQuellanNum; }
    void SetProducedQuellanNum(int value) { info->producedQuellanNum = value; }
    int GetSoldQuellanNum() const { return info->selledQuellanNum; }
    void SetSelledQuellanNum(int value) { info->selledQuellanNum = value; }
    int GetOrderFinishedNum() const { return info->orderFinishedNum; }
    void SetOrderFinishedNum(int value) { info->orderFinishedNum = value; }
    const std::string& GetLCADTasksDate() const { return info->LCADTasksDate; }
    void SetLCADTasksDate(const std::string& value) { info->LCADTasksDate = value; }
    int GetCCADTasksTimes() const { return info->CCADTasksTimes; }
    void SetCCADTasksTimes(int value) { info->CCADTasksTimes = value; }
    int GetCSOrderProps() const { return info->CSOrderProps; }
    void SetCSOrderProps(int value) { info->CSOrderProps = value; }
    int GetGVMTimes() const { return info->GVMTimes; }
    void SetGVMTimes(int value) { info->GVMTimes = value; }
    int GetGFundingTimes() const { return info->GFundingTimes; }
    void SetGFundingTimes(int value) { info->GFundingTimes = value; }
    bool GetCkeckAchievement() const { return info->CkeckAchievement; }
    void SetCkeckAchievement(bool value) { info->CkeckAchievement = value; }
    const std::string& GetInstallRef() const { return info->InstallReferrer; }
    void SetInstallRef(const std::string& value) { info->InstallReferrer = value; }
    bool GetFirstRecharge() const { return info->FirstRecharge; }
    bool GetIsScore() const { return info->IsScore; }
    void SetIsScore(bool value) { info->IsScore = value; }
    bool GetIsAdvice() const { return info->IsAdvice; }
    void SetIsAdvice(bool value) { info->IsAdvice = value; }
    bool GetDebugOpen() const { return info->DebugOpen; }
    void SetDebugOpen(bool value) { info->DebugOpen = value; }

private:
    /// Totals by name, in the order of first use, which is also their order in the record.
    template <class Number>
    using Totals = std::vector<std::pair<std::string, Number>>;

    void RecordDaily(const DailyCounter& counter);
    void ResetDaily(const DailyCounter& counter);

    Totals<double> revenueReports_;
    Totals<int> iapTimes_;
    Totals<int> usedResources_;
    std::map<std::string, double> revenueEventNames_;
    std::map<std::string, std::string> adjustTokens_;
};
