/*
 * Lists each reminder and, given a notifier, starts one thread that sleeps until it is due.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace platform {

void DesktopNotifications::Schedule(const Notification& notification) {
    pending_.push_back(notification);
    if (!notifier_) return;
    const auto due = std::chrono::system_clock::now() + std::chrono::seconds(notification.delaySeconds);
    timers_.emplace_back([notifier = notifier_, notification, due](std::stop_token cancelled) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The predicate is always false, so a spurious wake-up goes back to waiting; only the due
        // time or a stop request ends it.
        std::condition_variable_any().wait_until(lock, cancelled, due, [] { return false; });
        if (!cancelled.stop_requested()) notifier(notification);
    });
}

void DesktopNotifications::CancelAll() {
    // Destroying a jthread requests its stop and joins it, so no notifier runs after this line.
    timers_.clear();
    pending_.clear();
}

}  // namespace platform
