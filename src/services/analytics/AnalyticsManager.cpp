/*
 * Fans each report out to the back ends in analyticses_, which leaves out the social SDK: Init
 * starts that one but it gets no events. Init also fixes the sign-in day that Event(name) adds as
 * its value, so it has to run before events are sent. Back ends may become ready later than the
 * manager, and the two-argument Event therefore asks each of them every time.
 */
#include "services/analytics/AnalyticsManager.h"

#include <fmt/format.h>

#include "Settings.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "framework/utils/Extend.h"
#include "framework/utils/TimeUtils.h"
#include "platform/Device.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PlayerStatic.h"

namespace {

constexpr float kSmallestPadInches = 6.5f;

float ScreenDpi() { return platform::Get<platform::Device>().ScreenDpi(); }

// The screen's diagonal: 1200 by 1600 pixels make 2000, which is 8 inches at 250 dpi and 5 inches
// at 400.
float ScreenInches() { return glm::length(Screen::Size()) / ScreenDpi(); }

// False while no player is loaded, so events can be sent that early.
bool IsInActivity() { return DataStatic::player && DataStatic::player->GetIsAtActivityChapter(); }

}  // namespace

void AnalyticsManager::Init() {
    // Read once, so the day stays the same for the whole session even past midnight.
    signupDays_ = SignupUtils::GetSignupDays();
    const BaseAnalytics::InstallCallback onInstall = Bind(this, &AnalyticsManager::SetInstallRef);
    analyticsServiceHandler_.InitAnalytics("", onInstall);
    secondAnalyticsHandler_.InitAnalytics("", onInstall);
    attributionHandler_.InitAnalytics(QUELLAN_ATTRIBUTION_APP_TOKEN, onInstall);
    socialSdkHandler_.InitAnalytics(QUELLAN_SOCIAL_APP_ID, onInstall);
    if (IsPad()) Log::Info(fmt::format("Is Pad!{} size:{}", ScreenDpi(), ScreenInches()));
    isInited_ = true;
}

void AnalyticsManager::Event(std::string name) {
    // Marks adverts watched in an activity chapter: "RV_S_Box" becomes "RV_S_ACT_Box" and "RV_ALL"
    // becomes "RV_ALL_ACT". Names without these pieces stay as they are.
    if (IsInActivity()) {
        name = ReplaceAll(name, "RV_S_", "RV_S_ACT_");
        name = ReplaceAll(name, "RV_G_", "RV_G_ACT_");
        name = ReplaceAll(name, "RV_ALL", "RV_ALL_ACT");
    }
    Event(name, fmt::format("Day_{}", signupDays_));
}

void AnalyticsManager::Event(const std::string& name, const std::string& value, bool isYB) {
    for (BaseAnalytics* backEnd : analyticses_) {
        if (!backEnd->IsInited()) continue;
        if (isYB && backEnd == &analyticsServiceHandler_) {
            // "Coin" with the value "5" reaches the main back end as the single name "zzCoin_5";
            // the others still get the pair.
            backEnd->Event(fmt::format("zz{}_{}", name, value));
        } else {
            backEnd->Event(name, value);
        }
    }
}

void AnalyticsManager::TutorialStart() {
    for (BaseAnalytics* backEnd : analyticses_) backEnd->TutorialBegin();
}

void AnalyticsManager::TutorialFinish() {
    for (BaseAnalytics* backEnd : analyticses_) backEnd->TutorialFinish();
}

void AnalyticsManager::Purchased(float money, int id) {
    for (BaseAnalytics* backEnd : analyticses_) backEnd->Purchased(money, id);
}

void AnalyticsManager::AchievedLevel(int level) {
    for (BaseAnalytics* backEnd : analyticses_) backEnd->AchievedLevel(level);
}

void AnalyticsManager::Rate(int stars) {
    for (BaseAnalytics* backEnd : analyticses_) backEnd->Rate(stars);
}

void AnalyticsManager::ShowRate() {
    for (BaseAnalytics* backEnd : analyticses_) backEnd->ShowRate();
}

void AnalyticsManager::AddWatchTime() {
    constexpr int kEarlyHours = 6;
    constexpr int kHoursPerDay = 24;
    constexpr int kSecondsPerHour = 3600;
    PlayerRecordModel& record = *DataStatic::playerRecord;
    const int watched = record.GetTodayWatchRewardADTime();
    const int hours =
        static_cast<int>(TimeUtils::GetTimeSub(Clock::Now(), record.GetInstallGameDate()) / kSecondsPerHour);
    const bool isMilestone = watched == 5 || watched == 10 || watched == 15;
    // Whole hours since the install are taken modulo 24, so the window is the first six hours of
    // each such day: hour 29 gives 5 and counts, hour 30 gives 6 and does not. The count must
    // match exactly, so call this once after each advert.
    if (isMilestone && hours % kHoursPerDay < kEarlyHours) Event(fmt::format("Watch{}ADToday", watched));
}

// Called back by the attribution handler, possibly more than once; the latest answer replaces the
// earlier one.
void AnalyticsManager::SetInstallRef(eInstallRef installRef, const std::string& campaign) {
    installRef_ = installRef;
    campaign_ = campaign;
}

bool AnalyticsManager::IsPad() { return ScreenInches() >= kSmallestPadInches; }
