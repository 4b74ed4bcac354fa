/*
 * Checks which reminders are left with the system when the player leaves, and for what time.
 * Pausing the game loop schedules them and resuming cancels them, so LeaveAt reads the pending
 * list between the two and turns delays into calendar times.
 */
#include "data/DicStatic.h"
#include "framework/services/Singleton.h"
#include "platform/desktop/DesktopNotifications.h"
#include "save/PlayerInfo.h"
#include "services/notifications/NotificationHandler.h"
#include "support/game/NewGame.h"

namespace {

using Schedule = std::map<std::string, std::string>;

class Reminders : public NewGame {
protected:
    Reminders() {
        // A handler that already exists is used as it is, so that two do not schedule side by
        // side.
        if (!Scene::FindFirst<NotificationHandler>()) CreateKept<NotificationHandler>("Reminders");
    }

    /// When each reminder would appear, by intent, for a player who leaves at that time.
    Schedule LeaveAt(DateTime time) {
        Clock::SimulateCalendar(time);
        Loop::SetPaused(true);
        Schedule due;
        for (const auto& pending : system.Pending()) {
            // The array's size counts the terminating zero, so eight characters are cut,
            // "2026-03-", and "02 14:00:00" remains.
            due[pending.intent] = time.AddSeconds(pending.delaySeconds).ToString().substr(std::size("2026-03"));
        }
        Loop::SetPaused(false);
        return due;
    }

    platform::DesktopNotifications& system =
        dynamic_cast<platform::DesktopNotifications&>(platform::Get<platform::Notifications>());
};

// The offline reminder is due two hours after leaving. Leaving at 19:30 would make it 21:30, which
// is moved to 10:00 the next day; 6:59 gives 8:59 and moves to 10:00, while 7:00 gives 9:00 and
// stays.
TEST_F(Reminders, KeepOutOfTheQuietHoursAndAreCancelledOnReturn) {
    const std::tuple<int, int, const char*, const char*> cases[] = {
        {12, 0, "02 14:00:00", "02 20:15:00"}, {19, 30, "03 10:00:00", "02 20:15:00"},
        {22, 0, "03 10:00:00", "03 10:00:00"}, {6, 59, "02 10:00:00", "02 20:15:00"},
        {7, 0, "02 09:00:00", "02 20:15:00"},
    };
    for (const auto& [hour, minute, offline, daily] : cases) {
        EXPECT_EQ(LeaveAt(DateTime(2026, 3, 2, hour, minute)),
                  (Schedule{{"Push_Offline", offline}, {"Push_normal", daily}, {"Push_DR", "03 12:00:00"}}));
        EXPECT_TRUE(system.Pending().empty());
    }
}

// At 22:00 two reminders would wait until morning; here they come after five seconds. The third
// keeps its usual time.
TEST_F(Reminders, InTestModeEveryQuietHoursDelayIsShort) {
    Scene::FindFirst<NotificationHandler>()->IsTest = true;
    EXPECT_EQ(LeaveAt(DateTime(2026, 3, 2, 22)),
              (Schedule{{"Push_Offline", "02 22:00:05"}, {"Push_normal", "02 22:00:05"}, {"Push_DR", "03 12:00:00"}}));
}

TEST_F(Reminders, ABuiltSupermarketWithNothingToSayIsSilentAtNightToo) {
    DataStatic::GetPlayerInfo()->supermarketInfo->IsUnlocked = true;
    EXPECT_EQ(LeaveAt(DateTime(2026, 3, 2, 23)).size(), 3);
}

TEST_F(Reminders, TheDailyOneNeedsNoNextChapter) {
    // Moves every chapter's order up, so that none follows the player's current one.
    for (const auto& row : DicStatic::m_chapters) row->Order += 100;
    for (int departure = 0; departure < 40; ++departure) ASSERT_EQ(LeaveAt(DateTime(2026, 3, 2, 12)).size(), 3);
}

}  // namespace
