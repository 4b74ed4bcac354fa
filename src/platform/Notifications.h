#pragma once

#include <string>

#include "platform/Service.h"

namespace platform {

struct Notification {
    std::string title;
    std::string text;
    int delaySeconds = 0;
    /// Comes back as `LastIntent` when the player opens the game from this notification.
    std::string intent;
    std::string largeIcon;
};

/// Reminders that the system shows while the player is away.
class Notifications : public Service {
public:
    virtual void Start() = 0;
    virtual bool IsPermitted() const = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
    virtual std::string LastIntent() const = 0;
};

}  // namespace platform
