#pragma once

#include "engine/scene/Component.h"

/// Schedules the reminders when the player leaves, and cancels them when they come back.
class NotificationHandler final : public Component {
public:
    /// Cuts every delay that minds the quiet hours to a few seconds.
    bool IsTest = false;
    QUELLAN_FIELDS(IsTest);

    /// The delay, lengthened where it would end in the quiet hours so that it ends at 10:00.
    int InspectTime(int sec) const;

private:
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { OnAppPause(true); }

    void RecordNotification();
    void CleanNotification();
    void ScheduleSupermarket() const;
    void ScheduleOfflineLimit() const;

    bool hasNotification_ = false;
};
