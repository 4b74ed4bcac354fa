/*
 * Plays timed activities through a running game: their schedule, rewards, progress bar and
 * recharge tiers, with achievement percentages at the end. The fixture swaps in its own activity
 * table and restarts so that the game starts from it; tests that edit a row restart again for the
 * same reason. Away moves the clock, and a restart after it brings the player back at the new
 * time.
 */
#include "data/DicStatic.h"
#include "factory/model/MachineModel.h"
#include "platform/GameService.h"
#include "progression/model/AchievementModel.h"
#include "progression/model/ChristmasMissionManager.h"
#include "progression/model/RotationActivityManager.h"
#include "progression/model/SpecialActivityModel.h"
#include "progression/panels/ChristmasAreaPanel.h"
#include "save/PlayerInfo.h"
#include "support/game/NewGame.h"

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

class ActivityTest : public NewGame {
protected:
    ActivityTest() {
        DicStatic::m_ActivityData = {
            std::make_shared<ActivityData>(
                ActivityData{1, 10, 1, 9, "-1", "-1", 1, 2, "3_1;3_2;3_3", "2000;4000;8000"}),
            std::make_shared<ActivityData>(ActivityData{2, 20, 1, 10, "-1", "-1", 1, 2, "3_1", "2000"}),
            std::make_shared<ActivityData>(ActivityData{3, 2, 2, -1, "-1", "-1", 0, 0, "3_5;3_50", "100,500"}),
        };
        Restart();
    }

    static RotationActivityManager& Activity() { return RotationActivityManager::Inst(); }

    // Unlocks the chapter of whichever activity is current, then the activity itself, so one call
    // serves chapter 9 or 10.
    static void Enter() {
        Player().GetChapterModelByIndex(Activity().GetRelevanceChapterId())->SetUnlock(true);
        Activity().UnlockActivity();
    }
};

TEST_F(ActivityTest, IsPlayedToAMidnightThenClaimedThenOver) {
    Enter();
    // Play ends at a midnight: the 15 hours left of the starting day plus one full day make 39.
    EXPECT_NEAR(Activity().GetDuration(), 39 * kHour, 5);
    Away(-kHour);
    EXPECT_TRUE(Player().GetIsAtActivityChapter()) << "a clock set back does not end it";

    // An hour back and 41 forward lands on hour 40, one past the end of play and inside the
    // exchange period.
    Away(41 * kHour);
    Restart();
    EXPECT_FALSE(Activity().IsOpening());
    EXPECT_TRUE(Activity().IsExchanging());
    EXPECT_TRUE(Player().GetIsAtActivityChapter());

    // Hour 88 is past the exchange, whose two days run from hour 39 to 87.
    Away(2 * kDay);
    EXPECT_TRUE(Activity().IsPass());
    EXPECT_EQ(Chapter().GetId(), 0);
}

TEST_F(ActivityTest, TakeTurnsAndComeBackCleared) {
    // The third turn returns to chapter 9, left with level 30 and mission state 2 by the first,
    // and must find both at zero.
    for (const int chapterId : {9, 10, 9}) {
        Enter();
        EXPECT_EQ(Chapter().GetId(), chapterId);
        EXPECT_EQ(Player().GetMachineById(0)->GetIncomeLv(), 0);
        EXPECT_EQ(Player().GetChristmasMissionState(0), 0);
        Player().GetMachineById(0)->SetIncomLv(30);
        Player().SetChristmasMissionState(0, 2);
        Away(5 * kDay);
        Restart();
    }
}

TEST_F(ActivityTest, ANewActivityResetsTheFestivalAndClearsOnlyAChapterItKnows) {
    const auto activityChapter = Player().GetChapterModelByIndex(9);
    activityChapter->machines.front()->SetIncomLv(30);
    // Neither id has a row, so the festival state is reset but no chapter can be picked out for
    // clearing, and level 30 stays. 77 is reported as an error, 0 is not.
    for (const int activityId : {0, 77}) {
        SCOPED_TRACE(activityId);
        Player().SetChristmasFirstOpen();
        Player().SetChristmasMissionState(0, 2);
        Player().SetSpcReceivedAll(true);
        Player().GetRatationActivityInfo()->ActivityId = activityId;
        Player().InitRotationActivity();

        EXPECT_EQ(Player().GetChristmasFirstOpen(), 0);
        EXPECT_EQ(Player().GetChristmasMissionState(0), 0);
        EXPECT_FALSE(Player().GetIsSpcReceivedAll());
        EXPECT_EQ(activityChapter->machines.front()->GetIncomeLv(), 30);
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("ActivityData not find activityId = 77"));
}

TEST_F(ActivityTest, OneWithFixedDatesComesFirstAndIsSavedWhenItFollowsItself) {
    // Fixed dates put the second row ahead of the first, so chapter 10 opens instead of 9. Five
    // days later the same activity follows itself, and level 7 has to survive the restart.
    DicStatic::m_ActivityData[1]->BeginTime = "2026-03-01 00:00:00";
    DicStatic::m_ActivityData[1]->FinishTime = "2026-04-01 00:00:00";
    Restart();
    Enter();
    Away(5 * kDay);
    Restart();

    Enter();
    Player().GetMachineById(0)->SetIncomLv(7);
    Player().Save();
    Restart();
    EXPECT_EQ(Chapter().GetId(), 10);
    EXPECT_EQ(Player().GetMachineById(0)->GetIncomeLv(), 7);
}

TEST_F(ActivityTest, TheBarFillsEvenlyBetweenTargets) {
    Enter();
    auto& missions = ChristmasMissionManager::Inst();
    missions.InitMission();
    missions.SetProgressPoint({20, 50});
    missions.SetProgressWidth(100);
    // Each stretch fills in proportion: 3000 is halfway from 2000 to 4000, so the bar is halfway
    // from point 20 to 50, at 35 of 100. Past the last target, 8000, it stays full.
    for (const auto& [income, bar] : {std::pair{1000, 0.1f}, {2000, 0.2f}, {3000, 0.35f}, {6000, 0.75f}, {9000, 1}}) {
        Player().SetCurrentMoney(income, false);
        EXPECT_FLOAT_EQ(missions.GetProgressValue(), bar) << income;
    }
}

TEST_F(ActivityTest, RewardsArePaidOnceAndAWaitingChestSurvivesQuitting) {
    DicStatic::m_ActivityData[0]->Rewards = "3_1;6_1;3_100";
    Restart();
    Enter();
    auto& missions = ChristmasMissionManager::Inst();
    missions.InitMission();
    // 5000 reaches the targets at 2000 and 4000 but not 8000, so one gem and the chest are due and
    // the 100 gems are not.
    Player().SetCurrentMoney(5000, false);
    EXPECT_EQ(missions.ClaimRewards().size(), 1u);
    EXPECT_THAT(missions.ClaimRewards(), testing::IsEmpty());
    EXPECT_EQ(Player().GetGem(), 21);

    const int stars = Player().GetOrderCoin();
    Loop::Quit();
    Restart();
    EXPECT_GT(Player().GetOrderCoin(), stars) << "every chest holds some";
}

TEST_F(ActivityTest, ARewardShowsItsLastThreeDigitsWithoutLeadingZeros) {
    DicStatic::m_ActivityData[0]->Rewards = "3_1200;3_5;3_1000;3_105;3_1";
    DicStatic::m_ActivityData[0]->Condition = "2000;4000;8000;9000;10000";
    Restart();
    ChristmasMissionManager::Inst().InitMission();
    const auto& list = Mgr::uiMgr->Add<ChristmasAreaPanel>()->m_panel->RewardList;
    // 1000 shows nothing because its last three digits are all leading zeros, while the zero
    // inside 105 stays.
    for (const auto& [row, digits] : {std::pair{0, "200"}, {1, "5"}, {2, ""}, {3, "105"}}) {
        const auto& node = *list->GetItem<ChristmasRewardNode>(row)->m_panel;
        std::string shown;
        for (const Image* digit : {&*node.rewardNum_hd, &*node.rewardNum_td, &*node.rewardNum_d}) {
            if (digit->Owner().IsActiveSelf()) shown += digit->SpriteName().back();
        }
        EXPECT_EQ(shown, digits) << row;
    }
}

TEST_F(ActivityTest, TheRechargeActivityCountsWhileOpenAndPaysATierOnce) {
    const std::string list = R"({"Infos": [{"ActivityId": 2, "BeginTime": "2026-03-01 00:00:00",
        "FinishTime": "2026-04-01 00:00:00", "Duration": 2, "ExchangeTimeDuration": 1}]})";
    constexpr auto kRecharge = SpecialActivityID::Recharge;
    Player().UpdateSpecialActivity(list);
    Player().SetActivityRechargeValue(kRecharge, 4.99);
    // Tier 0 is asked for twice and tier 7 does not exist, so a single payment of 5 gems is
    // expected.
    for (const int tier : {0, 0, 7}) Player().GetActivityReward(kRecharge, tier);

    Away(3 * kDay);
    Restart();
    Player().UpdateSpecialActivity(list);
    // Play has ended and exchange is running by now, so this must leave the stored 4.99 as it was.
    Player().SetActivityRechargeValue(kRecharge, 10);
    const auto activity =
        std::static_pointer_cast<RechargeActivityModel>(Player().GetSpecialActivityInfoById(kRecharge));
    EXPECT_TRUE(activity->isExchanging());
    EXPECT_EQ(activity->GetString(), "4.99;1,0");
    EXPECT_EQ(Player().GetGem(), 25);
}

TEST_F(ActivityTest, AchievementsEarnAShareForEachThreshold) {
    DicStatic::m_AchievementData = {std::make_shared<AchievementsData>(AchievementsData{1, "a", "Order_10;50;100", 3})};
    Player().UpdateAchievements({{"a", 0}, {"unknown", 0}});
    EXPECT_EQ(TakeErrors().size(), 1u);

    const auto achievement = Player().GetAchievements(AchievementType::Complete).at(0);
    EXPECT_EQ(achievement->ParamType(), AchievementParamType::Order);
    // Each of the three thresholds reached adds a third, rounded down: 60 orders pass 10 and 50,
    // giving 66.
    for (const auto& [orders, percent] : {std::pair{5, 0}, {10, 33}, {60, 66}, {100, 100}}) {
        EXPECT_EQ(achievement->GetProgress(orders), percent);
    }
}

}  // namespace
