#pragma once

#include <string>

#include "framework/services/IMgr.h"

/// Reminders that the system shows while the player is away.
class INotificationManager : public IMgr {
public:
    virtual void CreateMessage(const std::string& title, const std::string& msg, int sec, const std::string& intentDate,
                               const std::string& largeIcon = "") = 0;
    virtual void CleanMessage() = 0;
    /// That of the reminder from which the game was last opened.
    virtual std::string GetLastNotificationIntent() const = 0;
};

class NotificationManager final : public INotificationManager {
public:
    void Init() override;
    bool IsInited() const override { return isInited_; }
    bool CanSkip() const override { return true; }

    void CreateMessage(const std::string& title, const std::string& msg, int sec, const std::string& intentDate,
                       const std::string& largeIcon) override;
    void CleanMessage() override;
    std::string GetLastNotificationIntent() const override;

private:
    bool isInited_ = false;
};
