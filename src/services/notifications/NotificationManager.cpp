/*
 * Passes reminders on to the platform's notification service, keeping no record of them; its only
 * state is the flag that Init sets after starting the service.
 */
#include "services/notifications/NotificationManager.h"

#include "engine/core/Log.h"
#include "platform/Notifications.h"

namespace {

platform::Notifications& System() { return platform::Get<platform::Notifications>(); }

}  // namespace

void NotificationManager::Init() {
    System().Start();
    isInited_ = true;
}

void NotificationManager::CreateMessage(const std::string& title, const std::string& msg, int sec,
                                        const std::string& intentDate, const std::string& largeIcon) {
    // Without permission the reminder is dropped and logged, and the caller is not told.
    if (!System().IsPermitted()) return Log::Error("Notification not permitted!");
    System().Schedule({title, msg, sec, intentDate, largeIcon});
}

void NotificationManager::CleanMessage() { System().CancelAll(); }

std::string NotificationManager::GetLastNotificationIntent() const { return System().LastIntent(); }
