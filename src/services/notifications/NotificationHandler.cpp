/*
 * Turns the app's pauses and resumes into scheduled and cancelled reminders. A pause or quit
 * schedules those for the supermarket, the offline limit, the evening and the login reward. A
 * resume reports the reminder that opened the game, if it is one of these, and cancels what was
 * scheduled. hasNotification_ links the two, so that a quit after a pause does not schedule
 * everything twice. Delays are in seconds from now, and InspectTime moves those of the supermarket
 * and the offline limit out of the night.
 */
#include "services/notifications/NotificationHandler.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "features/supermarket/model/SuperMarketModel.h"
#include "features/supermarket/model/SupermarketManager.h"
#include "framework/localization/Localize.h"
#include "framework/services/Mgr.h"
#include "platform/CrashReports.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/notifications/NotificationManager.h"
#include "shop/model/ShopModel.h"

QUELLAN_COMPONENT(NotificationHandler);

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kTestDelay = 5;

// Hours of the day.
constexpr int kFirstQuietHour = 21;
// Compared with the whole hour, so the quiet time lasts until 8:59; a reminder due at 9:15 stays
// where it is.
constexpr int kLastQuietHour = 8;
constexpr int kMorning = 10;
constexpr int kNoon = 12;
// A fraction of an hour: 20.25 is 20:15.
constexpr double kDailyReminder = 20.25;

// The intent travels with the notification and, when the game is opened from it, becomes the name
// of the analytics event.
struct Reminder {
    const char* intent;
    const char* titleKey;
};

constexpr Reminder kSupermarketBuilt{"Push_SM", "Push_BuildTitle"};
constexpr Reminder kSupermarketFull{"Push_SMBonus", "Push_CouponMax"};
constexpr Reminder kSupermarketStock{"Push_SMStock", "Push_Stock"};
constexpr Reminder kOfflineLimit{"Push_Offline", "Push_KeepWorking"};
constexpr Reminder kDaily{"Push_normal", "Push_OfflineTitle"};
constexpr Reminder kLoginReward{"Push_DR", "Push_LoginActivityTitle"};
// CleanNotification knows its own intents by this list; a reminder left out would still be
// scheduled, but its opening would not be reported.
constexpr Reminder kReminders[] = {kSupermarketBuilt, kSupermarketFull, kSupermarketStock,
                                   kOfflineLimit,     kDaily,           kLoginReward};

void Schedule(const Reminder& reminder, const std::string& text, int delay) {
    Mgr::notificationMgr->CreateMessage(Localize(reminder.titleKey), text, delay, reminder.intent);
}

// Negative once the moment has passed, which ScheduleDailyReminder relies on.
int SecondsUntil(DateTime moment) { return static_cast<int>(moment - Clock::Now()); }

std::string DailyText() {
    constexpr int kProgressText = 6;
    constexpr int kLeastPercent = 30;
    constexpr int kMostPercent = 50;
    const auto chapters = DataStatic::player->GetAllChapter();
    const int position = DataStatic::player->GetChapterLevel();
    const bool canNameChapter = position < std::ssize(chapters);

    // The last text needs a chapter's name, so it is drawn only if the player's position lies
    // within the chapters: numbers 1 to 6 then, otherwise 1 to 5.
    const int number = Random::Range(1, canNameChapter ? kProgressText + 1 : kProgressText);
    const std::string key = "DailyPush" + std::to_string(number);
    if (number != kProgressText) return Localize(key);
    return Localize(key, Random::Range(kLeastPercent, kMostPercent + 1),
                    Localize(chapters[position]->GetDisplayName()));
}

void ScheduleDailyReminder(const NotificationHandler& handler) {
    // Once the evening reminder has passed, aim at 21:00, which the quiet hours move to the next morning.
    constexpr int kPastEvening = 2700;
    const int delay = SecondsUntil(Clock::Now().Date().AddHours(kDailyReminder));
    // At 20:30 the delay is -900; adding 2700 gives 1800, which is 21:00, and InspectTime adds 13
    // hours to reach 10:00 the next day. A positive delay ends at 20:15, outside the quiet hours,
    // and is used as it is.
    Schedule(kDaily, DailyText(), delay > 0 ? delay : handler.InspectTime(delay + kPastEvening));
}

void ScheduleLoginReward() {
    constexpr int kLastRemindedDay = 5;
    if (DataStatic::playerRecord->GetSignupDays() > kLastRemindedDay) return;
    Schedule(kLoginReward, Localize("Push_LoginActivity"),
             SecondsUntil(Clock::Now().Date().AddDays(1).AddHours(kNoon)));
}

}  // namespace

int NotificationHandler::InspectTime(int sec) const {
    if (IsTest) {
        Log::Info("[Push] Test Model");
        return kTestDelay;
    }
    const DateTime target = Clock::Now().AddSeconds(sec);
    const DateTime morning = target.Date().AddHours(kMorning);
    // Both tests look at the original target, so at most one applies. A target of 22:00 gains 12
    // hours to reach the next day's 10:00; one of 3:00 gains 7 hours and stays on its day.
    if (target.Hour() >= kFirstQuietHour) sec += static_cast<int>(morning.AddDays(1) - target);
    if (target.Hour() <= kLastQuietHour) sec += static_cast<int>(morning - target);
    Log::Info(fmt::format("[Push] Time = {}", sec));
    return sec;
}

void NotificationHandler::OnAppPause(bool paused) {
    if (!paused) {
        CleanNotification();
    } else if (DataStatic::IsInited && !hasNotification_) {
        RecordNotification();
    }
}

void NotificationHandler::RecordNotification() {
    // Set before anything is scheduled: if a step throws, those before it stay scheduled, and
    // another pause does not add them again.
    hasNotification_ = true;
    try {
        ScheduleSupermarket();
        ScheduleOfflineLimit();
        ScheduleDailyReminder(*this);
        ScheduleLoginReward();
    } catch (const std::exception& failure) {
        platform::Get<platform::CrashReports>().Note(failure.what());
        platform::Get<platform::CrashReports>().ReportNonFatal(Log::Describe(failure));
    }
}

void NotificationHandler::CleanNotification() {
    if (!Mgr::notificationMgr || !Mgr::notificationMgr->IsInited()) return;
    const std::string intent = Mgr::notificationMgr->GetLastNotificationIntent();
    const bool isOurs = std::ranges::any_of(kReminders, [&](const Reminder& ours) { return intent == ours.intent; });
    if (isOurs && Mgr::analyMgr->IsInited()) {
        Log::Info("[Push] Touch Send " + intent);
        Mgr::analyMgr->Event(intent);
    }
    Mgr::notificationMgr->CleanMessage();
    hasNotification_ = false;
}

void NotificationHandler::ScheduleSupermarket() const {
    const auto supermarket = DataStatic::player->SMModel();
    const auto announce = [this](const Reminder& reminder, const char* textKey, int seconds) {
        // Zero or less means there is nothing left to wait for. The check precedes InspectTime, so
        // test mode does not announce it either.
        if (seconds > 0) Schedule(reminder, Localize(textKey), InspectTime(seconds));
    };
    if (!supermarket->IsUnlocked()) {
        const auto buildSeconds = static_cast<int>(supermarket->GetUnlockCompleteTime());
        return announce(kSupermarketBuilt, "Push_SupermarketBuildCompleter", buildSeconds);
    }
    bool isFull = false;
    // The call also sets isFull, which chooses between the two reminders below.
    const int seconds = SupermarketManager::Inst().GetFullWarehouseTime(isFull);
    if (isFull) {
        announce(kSupermarketFull, "Push_SupermarketCouponFull", seconds);
    } else {
        announce(kSupermarketStock, "Push_SupermarketStoked", seconds);
    }
}

void NotificationHandler::ScheduleOfflineLimit() const {
    // Cut to whole hours before both uses, so that the text and the delay agree: 2 hours give 7200
    // seconds.
    const auto hours = static_cast<int>(DataStatic::shop->GetOfflineDuration());
    Schedule(kOfflineLimit, Localize("Push_Offline", hours), InspectTime(hours * kSecondsPerHour));
}
