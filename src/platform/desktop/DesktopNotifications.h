#pragma once

#include <functional>
#include <thread>
#include <vector>

#include "platform/Notifications.h"

namespace platform {

/// Reminders that wait while the game is minimised. The frame loop stands still then, so each waits on a thread.
/// They end with the process: a desktop has nobody to keep them.
class DesktopNotifications final : public Notifications {
public:
    /// Called on a waiting thread when a reminder is due. Without one, reminders are only listed.
    using Notifier = std::function<void(const Notification&)>;

    explicit DesktopNotifications(Notifier notifier = {}) : notifier_(std::move(notifier)) {}

    void Start() override {}
    bool IsPermitted() const override { return permitted; }
    void Schedule(const Notification& notification) override;
    void CancelAll() override;
    std::string LastIntent() const override { return lastIntent; }

    const std::vector<Notification>& Pending() const { return pending_; }

    // Set by tests.
    bool permitted = true;
    std::string lastIntent;

private:
    Notifier notifier_;
    std::vector<Notification> pending_;
    std::vector<std::jthread> timers_;
};

}  // namespace platform
