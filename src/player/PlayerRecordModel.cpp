/*
 * Turns the saved player record into running totals, daily counters and checks that depend on the
 * date, and puts changes back into the same record. The constructor unpacks the totals from their
 * texts into lists; the adding methods change a list and encode it again, and Save writes the
 * record out. Daily counters are passed on to the mission manager as well, and a successful Signup
 * starts a new mission day through RefreshMissionDate. Offline time comes from the leave times
 * kept in the chapters, not from the record alone.
 */
#include "player/PlayerRecordModel.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <numeric>

#include "data/Const.h"
#include "data/TableText.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "factory/model/ChapterModel.h"
#include "framework/services/Mgr.h"
#include "framework/utils/AppUtils.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/MissionManager.h"
#include "save/ChapterInfo.h"
#include "save/GameSaveManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/RemoteConfigManager.h"

using nlohmann::json;
using Info = PlayerRecordInfo;

// Names the record fields and the mission of one daily counter through member pointers, so
// RecordDaily and ResetDaily serve all five. A new counter also has to be added to the list in
// RefreshMissionDate, or it will not be reset with the day.
struct PlayerRecordModel::DailyCounter {
    int Info::*count;
    std::string Info::*lastTime;
    eMissionChildType mission;

    static const DailyCounter kAdverts, kChests, kMachines, kOrders, kManagers;
};

using Daily = PlayerRecordModel::DailyCounter;
const Daily Daily::kAdverts{&Info::watchADToday_every, &Info::lastWatchADTime_every, eMissionChildType::AdCount_Daily};
const Daily Daily::kChests{&Info::openChestToday, &Info::lastOpenChestTime, eMissionChildType::ChestOpenCount_Daily};
const Daily Daily::kMachines{&Info::upgradeMachineToday, &Info::lastUpgradeMachineTime,
                             eMissionChildType::MachineUpCount_Daily};
const Daily Daily::kOrders{&Info::orderCountToday, &Info::lastOrderTime, eMissionChildType::OrderCount_Daily};
const Daily Daily::kManagers{&Info::upgradeManagerToday, &Info::lastUpgradeMangerTime,
                             eMissionChildType::ManagerUpCount_Daily};

namespace {

constexpr int kAdvertMilestoneGap = 5;
constexpr int kLastAdvertMilestone = 15;
constexpr float kFirstOpenDelaySeconds = 2;

std::string Now() { return TimeUtils::GetDateTimeStr(); }

/// 0 for anything that is not a number.
template <class Number>
Number NumberOf(std::string_view text) {
    // The whole text has to be a number: "12" gives 12, while "12a", " 12" and a value out of
    // range give 0.
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : Number{};
}

template <class Totals>
auto& TotalOf(Totals& totals, std::string_view name) {
    // A name not yet known is added at the end with 0. The returned reference lasts only until the
    // next name is added, as the vector may then move its items.
    const auto found = std::ranges::find(totals, name, &Totals::value_type::first);
    return (found != totals.end() ? *found : totals.emplace_back(name, 0)).second;
}

// Reads "a_3,b_1". Names must be free of ',' and '_', since both separate. The count is assigned,
// not added, so the last of two equal names wins.
template <class Totals>
void ReadCounts(std::string_view text, Totals& totals) {
    for (const std::string_view entry : TableText::Entries(text, ','))
        if (const auto parts = TableText::Entries(entry, '_'); parts.size() >= 2)
            TotalOf(totals, parts[0]) = NumberOf<int>(parts[1]);
}

// Each entry ends in a comma, as in "a_3,b_1,", and no totals give an empty text. A double is
// printed with as many digits as it needs to read back unchanged.
template <class Totals>
std::string TotalsText(const Totals& totals, char joiner) {
    std::string text;
    for (const auto& [name, total] : totals) text += fmt::format("{}{}{},", name, joiner, total);
    return text;
}

/// Remote texts may be empty or broken; either reads as an object without members.
json ObjectOf(const std::string& text) {
    // With false as the last argument, broken text gives a discarded value instead of an
    // exception, and that is not an object.
    json value = json::parse(text, nullptr, false);
    return value.is_object() ? value : json::object();
}

// Strings come without their quotes, so "0.5" and 0.5 both give 0.5 as text. Arrays and objects
// give an empty text.
std::string TextOf(const json& value) {
    return value.is_string() ? value.get<std::string>() : value.is_primitive() ? value.dump() : "";
}

/// Holds the record itself, which a cloud load may replace during the wait.
Routine ReportFirstOpen(std::shared_ptr<Info> info) {
    co_await RealSeconds(kFirstOpenDelaySeconds);
    // The flag is tested and cleared after the wait, so if FirstOpen ran twice within it, only the
    // first routine reports.
    if (!std::exchange(info->FirstOpen, false)) co_return;
    Log::Info("[First Open]");
    Mgr::analyMgr->Event(Const::FirstOpen);
}

}  // namespace

std::shared_ptr<PlayerRecordModel> PlayerRecordModel::GetPlayerRecord(std::shared_ptr<Info> record) {
    return std::make_shared<PlayerRecordModel>(std::move(record));
}

PlayerRecordModel::PlayerRecordModel(std::shared_ptr<Info> record) : info(std::move(record)) {
    if (!info->RevenueReports.empty()) Log::Info("[RevenueString] " + info->RevenueReports);
    // Unlike the counts below, equal names are summed here: "a:1,a:2" gives 3. A name without a
    // value adds 0.
    for (const std::string_view entry : TableText::Entries(info->RevenueReports, ','))
        if (const auto parts = TableText::Entries(entry, ':'); !parts.empty())
            TotalOf(revenueReports_, parts[0]) += parts.size() >= 2 ? NumberOf<double>(parts[1]) : 0;
    ReadCounts(info->iapTimes, iapTimes_);
    ReadCounts(info->usedResources, usedResources_);
}

void PlayerRecordModel::Save() { Mgr::saveMgr->Save(info); }

void PlayerRecordModel::RecordWatchRewardAD() {
    const bool runGoesOn = info->CountRewardAD();
    const int count = info->watchVideoNumToday;
    // Sends the event at counts of 5, 10 and 15; 20 is a multiple as well but lies past the last
    // milestone. The count is read after CountRewardAD has run.
    if (runGoesOn && count <= kLastAdvertMilestone && count % kAdvertMilestoneGap == 0)
        Mgr::analyMgr->Event(fmt::format(Const::RV_D, GetInstallDays(), count));
    Save();
}

int PlayerRecordModel::GetInstallDays() const { return static_cast<int>(Info::DaysFromNow(info->installGameDate)); }

DateTime PlayerRecordModel::GetInstallGameDate() const { return Info::DateOf(info->installGameDate); }

void PlayerRecordModel::RecordWatchAD_Daily() { RecordDaily(Daily::kAdverts); }
void PlayerRecordModel::RecordOpenChest_Daily() { RecordDaily(Daily::kChests); }
void PlayerRecordModel::RecordUpgradeMachine_Daily() { RecordDaily(Daily::kMachines); }
void PlayerRecordModel::RecordOrderCount_Daily() { RecordDaily(Daily::kOrders); }
void PlayerRecordModel::RecordUpgradeMangerCount_Daily() { RecordDaily(Daily::kManagers); }

void PlayerRecordModel::ResetWatchADCount_Daily() { ResetDaily(Daily::kAdverts); }
void PlayerRecordModel::ResetOpenChestCount_Daily() { ResetDaily(Daily::kChests); }
void PlayerRecordModel::ResetUpgradeMachineCount_Daily() { ResetDaily(Daily::kMachines); }
void PlayerRecordModel::ResetOrderCount_Daily() { ResetDaily(Daily::kOrders); }
void PlayerRecordModel::ResetUpgradeMangerCount_Daily() { ResetDaily(Daily::kManagers); }

void PlayerRecordModel::RecordDaily(const DailyCounter& counter) {
    if (DataStatic::player->GetIsAtActivityChapter()) return;
    int& count = (*info).*counter.count;
    std::string& lastTime = (*info).*counter.lastTime;
    // Must read lastTime before it is stamped below. With a count of 7 and a last time of
    // yesterday 23:50, a call at 00:10 gives 1 and the next one 2. The sum stops at the largest
    // int instead of overflowing.
    count = Info::DateOf(lastTime).Date() == Clock::Now().Date() ? NumberUtils::SaturatedAdd(count, 1) : 1;
    MissionManager::Inst().AddMissionCurrentValueByType(eMissionType::Daily, counter.mission, MissionModel::kAnyParam);
    lastTime = Now();
    Save();
}

// Leaves the last time as it is, so another record on the same day counts on from 0 to 1.
void PlayerRecordModel::ResetDaily(const DailyCounter& counter) {
    (*info).*counter.count = 0;
    MissionManager::Inst().UpdateMissionCurrentValueByType(eMissionType::Daily, counter.mission,
                                                           MissionModel::kAnyParam, 0);
    Save();
}

void PlayerRecordModel::RefreshMissionDate() {
    // Stamped first, because GetMissionDate below reads it.
    info->missionDate = Now();
    for (const Daily& counter : {Daily::kAdverts, Daily::kChests, Daily::kMachines, Daily::kOrders, Daily::kManagers})
        ResetDaily(counter);

    // Measured from midnight of the new mission day. A date of the 1st at 10:00 is 14 hours back
    // on the 2nd and is kept; on the 3rd it is 38 hours back, so the count and the date are
    // cleared.
    const bool missedADay = !info->LCADTasksDate.empty() &&
                            std::abs(GetMissionDate() - Info::DateOf(info->LCADTasksDate)) > DateTime::kSecondsPerDay;
    if (missedADay) {
        info->CCADTasksTimes = 0;
        info->LCADTasksDate.clear();
    }
}

DateTime PlayerRecordModel::GetMissionDate() const { return Info::DateOf(info->missionDate).Date(); }

bool PlayerRecordModel::Signup() {
    if (!CanSignup()) return false;
    info->lastSignupDate = Now();
    info->signupDays = NumberUtils::SaturatedAdd(info->signupDays, 1);
    // The resets inside save the record, so the sign-in fields have to be set before this call.
    RefreshMissionDate();
    if (CanResetLastManagerSellDate()) ResetLastManagerSellDate();
    return true;
}

void PlayerRecordModel::RecordLastLeaveGame() {
    const eChapterType current = DataStatic::player->GetCurrentNormalChapter()->GetChapterType();
    for (const auto& chapter : DataStatic::player->GetAllChapter())
        if (chapter->IsUnlocked() && chapter->GetChapterType() == current)
            chapter->GetChapterInfo()->LastLeaveChapterTime = Now();
    DataStatic::player->Save();
}

int PlayerRecordModel::GetOfflineMins() {
    const auto player = DataStatic::player;
    // A leave date in the record is handed to the unlocked chapters once and then cleared, so it
    // cannot overwrite the times they get later. Both the record and the player are saved, as each
    // has changed.
    if (!info->lastLeaveGameDate.empty()) {
        for (const auto& chapter : player->GetAllChapter())
            if (chapter->IsUnlocked()) chapter->GetChapterInfo()->LastLeaveChapterTime = info->lastLeaveGameDate;
        info->lastLeaveGameDate.clear();
        Save();
        player->Save();
    }

    const auto chapter = player->GetCurrentNormalChapter()->GetChapterInfo();
    const auto left = DateTime::Parse(chapter->LastLeaveChapterTime);
    // The difference is in seconds: 150 give 2 minutes. A clock set back gives 0, and a huge gap
    // is held at the largest int.
    if (left) return static_cast<int>(std::clamp<double>((Clock::Now() - *left) / 60, 0, INT32_MAX));
    // Without a readable leave time, counting starts now and this call reports 0.
    chapter->LastLeaveChapterTime = Now();
    player->Save();
    return 0;
}

bool PlayerRecordModel::CanResetLastManagerSellDate() const {
    return Info::DaysFromNow(info->lastRefreshManagerSellDate) > 1;
}

void PlayerRecordModel::ResetLastManagerSellDate() {
    std::string& stored = info->lastRefreshManagerSellDate;
    const DateTime now = Clock::Now();
    // An unreadable date counts as now, which gives 0 whole days and stores the present time.
    const DateTime last = DateTime::Parse(stored).value_or(now);
    const double wholeDays = std::floor((now - last) / DateTime::kSecondsPerDay);
    // From the 1st at 08:00 to the 3rd at 10:00 are 50 hours, so 2 whole days are added and the
    // 3rd at 08:00 is stored. A date ahead of the clock is replaced by the time one day before
    // now.
    stored = (last > now ? now.AddDays(-1) : last.AddDays(wholeDays)).ToString();
    DataStatic::player->ResetManagerSellModels({});
}

void PlayerRecordModel::RefreshLastManagerSellDate() {
    info->lastRefreshManagerSellDate = Now();
    DataStatic::player->ResetManagerSellModels({});
}

std::string PlayerRecordModel::GetResetTimeLeft() {
    // An empty date starts the day now, so that the time left has something to count from.
    if (info->lastRefreshManagerSellDate.empty()) info->lastRefreshManagerSellDate = Now();
    return TimeUtils::GetTimeStr24H(std::abs(Info::DateOf(info->lastRefreshManagerSellDate).AddDays(1) - Clock::Now()));
}

void PlayerRecordModel::UpdateRevenueReportsName(const std::string& text) {
    // Cleared before parsing, so a text without a thresholds array leaves the map empty, without
    // the two remote values set at the end.
    revenueEventNames_.clear();
    // Not const on purpose: operator[] then adds a missing key as null, which the array check
    // rejects. On a const object a missing key is undefined behaviour.
    json root = ObjectOf(text);
    const json& thresholds = root[Const::TAICHIV5_Name];
    if (!thresholds.is_array()) return;
    // For an entry that is not an object, contains gives false, so it is passed over.
    for (const json& entry : thresholds)
        if (entry.contains(Const::TAICHIV5_KeyEventName) && entry.contains(Const::TAICHIV5_KeyId))
            revenueEventNames_[TextOf(entry[Const::TAICHIV5_KeyEventName])] =
                NumberOf<double>(TextOf(entry[Const::TAICHIV5_KeyId]));
    // Set after the loop, so these two replace entries of the same name from the text.
    revenueEventNames_[Const::mix_revenue] = Mgr::remoteMgr->GetDoubleValue(RemoteKey::app_MixRevenueThreshold);
    revenueEventNames_[Const::total_ads_revenue_threshold] =
        Mgr::remoteMgr->GetDoubleValue(RemoteKey::TOTAL_ADS_REVENUE_THRESHOLD);
}

// An unknown name gives 0 and is not added to the list, unlike with TotalOf.
double PlayerRecordModel::GetRevenueReport(const std::string& name) const {
    const auto found = std::ranges::find(revenueReports_, name, &Totals<double>::value_type::first);
    return found == revenueReports_.end() ? 0 : found->second;
}

// Replaces the total in memory only; SaveRevenueStr puts it into the record.
void PlayerRecordModel::UpdateRevenueReport(const std::string& name, double value) {
    TotalOf(revenueReports_, name) = value;
}

void PlayerRecordModel::SaveRevenueStr() {
    if (revenueReports_.empty()) return;
    info->RevenueReports = TotalsText(revenueReports_, ':');
    // Drops the comma after the last entry. The text cannot be empty here, since there is at least
    // one total.
    info->RevenueReports.pop_back();
    Log::Info("[RevenueString] " + info->RevenueReports);
    Save();
}

void PlayerRecordModel::SetAggregatedAdValue(double value) {
    info->AggregatedAdValue = value;
    Save();
}

void PlayerRecordModel::UpdateAdjustToken(const std::string& text) {
    adjustTokens_.clear();
    // Needs a name of its own, because items() only refers to the object and a temporary could be
    // gone before the loop runs.
    const json tokens = ObjectOf(text);
    for (const auto& [name, token] : tokens.items()) adjustTokens_[name] = TextOf(token);
}

std::string PlayerRecordModel::GetAdjustToken(const std::string& name) const {
    const auto token = adjustTokens_.find(name);
    return token == adjustTokens_.end() ? "" : token->second;
}

void PlayerRecordModel::AddIapTimes(const std::string& key) {
    // The key "-1" is not counted.
    if (key == "-1") return;
    int& times = TotalOf(iapTimes_, key);
    times = NumberUtils::SaturatedAdd(times, 1);
    info->iapTimes = TotalsText(iapTimes_, '_');
}

void PlayerRecordModel::AddUsedRecources(const std::string& key, int value) {
    int& total = TotalOf(usedResources_, key);
    total = NumberUtils::SaturatedAdd(total, value);
    info->usedResources = TotalsText(usedResources_, '_');
}

void PlayerRecordModel::SetGuidePass(int id) {
    // Keeps each id in the list once, and a repeated call does not save.
    if (std::ranges::count(info->GuidePass, id) > 0) return;
    info->GuidePass.push_back(id);
    Save();
}

void PlayerRecordModel::DelGuidePass(int id) {
    if (std::erase(info->GuidePass, id) > 0) Save();
}

void PlayerRecordModel::SetGameTime(int seconds) {
    info->GameTime = seconds;
    Save();
}

int PlayerRecordModel::GetGameTimeStage() const { return info->GameTime / Const::ReportGameTimeThreshold; }

void PlayerRecordModel::FirstOpen() {
    if (IsFirstOpen()) Routine::Start(ReportFirstOpen(info));
}

const std::string& PlayerRecordModel::GetDuid() {
    // Stored in the record, so later calls return the same value; this does not save by itself.
    if (info->Duid.empty()) info->Duid = AppUtils::generateDeviceUniqueIdentifier();
    return info->Duid;
}
