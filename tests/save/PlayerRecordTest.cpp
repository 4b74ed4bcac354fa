/*
 * Moves a simulated calendar and checks how the player's record counts by day, by run and by
 * elapsed time. Calls go through the model, and many results are read back from the store instead
 * of from memory, which shows that the model saves its changes by itself. The rest covers totals
 * kept as text, which must survive broken entries, and guide steps, which must survive a restart.
 */
#include "player/DataStatic.h"
#include "player/PlayerRecordModel.h"
#include "save/SaveFixture.h"
#include "support/Frames.h"

namespace {

using testing::ElementsAre;

class PlayerRecord : public SaveFixture {
protected:
    PlayerRecord() { DataStatic::Init(); }

    static PlayerRecordModel& Model() { return *DataStatic::playerRecord; }
    static PlayerRecordInfo& Info() { return *DataStatic::GetRecordInfo(); }
    // Throws on a date that does not parse, so a typing error fails the test instead of moving the
    // clock somewhere else.
    static void At(std::string_view date) { Clock::SimulateCalendar(DateTime::Parse(date).value()); }
};

TEST_F(PlayerRecord, TheAdvertCountRunsOnUntilTwoDaysPassWithoutOne) {
    // The second advert comes 47 hours 59 minutes after the first and carries the run on to 2. The
    // third comes exactly 48 hours after the second, which already ends the run.
    for (const auto& [date, count] :
         {std::pair("2026-03-02 10:00", 1), {"2026-03-04 09:59", 2}, {"2026-03-06 09:59", 1}}) {
        At(date);
        Model().RecordWatchRewardAD();
        EXPECT_EQ(saves->Load<PlayerRecordInfo>()->watchVideoNumToday, count) << date;
    }
}

TEST_F(PlayerRecord, ADailyCounterRestartsAtMidnight) {
    At("2026-03-02 23:59");
    Model().RecordOpenChest_Daily();
    Model().RecordOpenChest_Daily();
    EXPECT_EQ(Model().GetOpenChestCount_Daily(), 2);
    EXPECT_EQ(Model().GetOrderCount_Daily(), 0);
    At("2026-03-03 00:01");
    Model().RecordOpenChest_Daily();
    // Two minutes later the count is 1, not 3, because the calendar day decides and not the time
    // elapsed.
    EXPECT_EQ(saves->Load<PlayerRecordInfo>()->openChestToday, 1);
}

TEST_F(PlayerRecord, OneSignInADayWhichResetsTheCountersAndEndsABrokenRun) {
    At("2026-12-31 10:00");
    EXPECT_TRUE(Model().Signup());
    EXPECT_FALSE(Model().Signup());
    Model().RecordOrderCount_Daily();
    // The run ends by calendar day: on 1 January this date is yesterday and the 4 stays. On 2
    // January, 33 hours after it, a whole day was missed and the count goes to 0.
    Model().SetLCADTasksDate("2026-12-31 23:00:00");
    Model().SetCCADTasksTimes(4);

    At("2027-01-01 08:00");
    EXPECT_TRUE(Model().Signup());
    EXPECT_EQ(Model().GetOrderCount_Daily(), 0);
    EXPECT_EQ(Model().GetCCADTasksTimes(), 4);
    At("2027-01-02 08:00");
    EXPECT_TRUE(Model().Signup());
    EXPECT_EQ(Model().GetCCADTasksTimes(), 0);
    EXPECT_EQ(saves->Load<PlayerRecordInfo>()->signupDays, 3);
}

TEST_F(PlayerRecord, OfflineTimeIsWholeMinutesAndNeverNegative) {
    At("2026-03-02 10:30:59");
    // The clock starts at 9:00, so 90 minutes and 59 seconds have passed and the seconds are
    // dropped.
    EXPECT_EQ(Model().GetOfflineMins(), 90) << "from the install";
    Model().RecordLastLeaveGame();
    // Builds the model again, as a return to the game does, so the time now runs from the stored
    // leave.
    DataStatic::Init();
    At("2026-03-02 11:00:59");
    EXPECT_EQ(Model().GetOfflineMins(), 30);
    At("2026-03-01 09:00");
    // A clock set back before the leave gives 0 instead of a negative time.
    EXPECT_EQ(Model().GetOfflineMins(), 0);
}

TEST_F(PlayerRecord, TheManagerOffersChangeAtTheSameTimeEachDay) {
    // Now is 9:00 on 2 March. An empty date becomes now, and an old one moves forward by whole
    // days to the last time not after now, so 27 February 7:00 becomes 2 March 7:00. A date in the
    // future becomes now less one day.
    const std::pair<const char*, const char*> cases[] = {{"", "2026-03-02 09:00:00"},
                                                         {"2026-03-01 03:00:00", "2026-03-02 03:00:00"},
                                                         {"2026-02-27 07:00:00", "2026-03-02 07:00:00"},
                                                         {"2026-03-09 07:00:00", "2026-03-01 09:00:00"}};
    for (const auto& [before, after] : cases) {
        Info().lastRefreshManagerSellDate = before;
        EXPECT_TRUE(Model().CanResetLastManagerSellDate()) << before;
        Model().ResetLastManagerSellDate();
        EXPECT_EQ(Info().lastRefreshManagerSellDate, after);
    }
    Info().lastRefreshManagerSellDate = "2026-03-02 03:00:00";
    EXPECT_FALSE(Model().CanResetLastManagerSellDate());
    // The next change is at 3:00 on 3 March, 18 hours from now.
    EXPECT_EQ(Model().GetResetTimeLeft(), "18:00:00");
}

TEST_F(PlayerRecord, TotalsKeepTheirOrderAndTolerateBrokenEntries) {
    Info().RevenueReports = "b:0.5,a:x,b:0.25,c";
    Info().iapTimes = "gem2_1,,odd,gem2_4,";
    // Setting the record again makes the model read the two texts just written into it.
    DataStatic::SetRecordInfo(DataStatic::GetRecordInfo());

    Model().UpdateRevenueReport("a", Model().GetRevenueReport("b") + 1);
    Model().SaveRevenueStr();
    for (const char* key : {"vip", "-1", "gem2"}) Model().AddIapTimes(key);
    Model().AddUsedRecources("Gem", 2'000'000'000);
    Model().AddUsedRecources("Gem", 2'000'000'000);
    // Revenue entries with the same key are added up, 0.5 and 0.25 to 0.75, and an unreadable or
    // missing amount counts as 0. Then a becomes 0.75 plus 1, in its old place.
    EXPECT_EQ(Info().RevenueReports, "b:0.75,a:1.75,c:0");
    // Here the later of two equal keys counts, so 4 and one more make 5. The empty and the odd
    // entry are dropped, and the key "-1" is not recorded.
    EXPECT_EQ(Info().iapTimes, "gem2_5,vip_1,");
    // Twice 2,000,000,000 would pass the int range, so the total stops at the top.
    EXPECT_EQ(Info().usedResources, "Gem_2147483647,");

    Model().UpdateAdjustToken(R"({"open":"abc"})");
    EXPECT_EQ(Model().GetAdjustToken("open"), "abc");
    // An empty text clears the tokens held before.
    Model().UpdateAdjustToken("");
    EXPECT_EQ(Model().GetAdjustToken("open"), "");
}

TEST_F(PlayerRecord, AGuideStepIsStoredOnceAndAtOnce) {
    for (const int id : {3, 5, 3, 7}) Model().SetGuidePass(id);
    Model().DelGuidePass(5);
    // A restart loses what was not flushed, so the steps must have been stored as they were set.
    Restart();
    EXPECT_THAT(saves->Load<PlayerRecordInfo>()->GuidePass, ElementsAre(3, 7));
}

}  // namespace
