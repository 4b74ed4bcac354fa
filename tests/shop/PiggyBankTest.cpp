/*
 * Checks how the piggy bank fills from machine rewards and spent gems, when it counts as full, and
 * what it pays. The fixture passes the tutorial and waits for the store, without which the bank
 * collects nothing or lacks its capacity.
 */
#include "ShopFixture.h"
#include "save/PlayerInfo.h"
#include "shop/model/DiamondCollectionModel.h"
#include "support/game/EventSpy.h"

namespace {

class PiggyBankTest : public ShopFixture {
protected:
    // Runs after the base has reopened the game, so each test counts gems from zero.
    PiggyBankTest() { DataStatic::GetPlayerInfo()->SetGem(0); }

    static DiamondCollectionModel& Bank() { return *Player().DCModel(); }
};

using PiggyBankBeforeTheTutorialTest = NewGame;

}  // namespace

TEST_F(PiggyBankBeforeTheTutorialTest, CollectsNothing) {
    Player().DCModel()->AddMachineReward(10);
    Player().DCModel()->AddDiamondCost(10);
    EXPECT_EQ(Player().DCModel()->CurrentDiamond(), 0);
}

TEST_F(PiggyBankTest, KeepsHalfOfWhatIsSpent) {
    const EventSpy collected(Events::OnDiamondCollected);
    // Going from 8 to 1 spends 7 and keeps 3. The last gem makes 8 spent and 4 kept, so the total
    // is halved, not each spending.
    Player().SetGem(8, false);
    Player().SetGem(1, false);
    EXPECT_EQ(Bank().CurrentDiamond(), 3);
    Player().SetGem(0, false);
    EXPECT_EQ(Bank().CurrentDiamond(), 4);
    EXPECT_EQ(collected.heard.back().Get<int>(0), 0);
}

TEST_F(PiggyBankTest, IsNotTakenForFullBeforeItKnowsItsCapacity) {
    // Restart alone runs no frames, unlike Reopen, so the capacity has not arrived yet.
    Restart();
    Bank().AddMachineReward(10);
    EXPECT_FALSE(Bank().CanLevelUp());
}

TEST_F(PiggyBankTest, AFullBankIsEmptiedAfterADayEvenWhileTheGameIsClosed) {
    Bank().LevelCheck(2);
    Bank().AddMachineReward(1000);
    Player().Save();
    // Ten seconds short of a day the bank is still full; the next ten empty it but leave its
    // level.
    Away(DateTime::kSecondsPerDay - 10);
    Reopen();
    EXPECT_EQ(Bank().CurrentDiamond(), 400);
    EXPECT_TRUE(Bank().CanLevelUp());
    Away(10);
    Reopen();
    EXPECT_EQ(Bank().CurrentDiamond(), 0);
    EXPECT_FALSE(Bank().CanLevelUp());
    EXPECT_EQ(Bank().Lv(), 2);
}

TEST_F(PiggyBankTest, ASavedRewardAtTheTopOfItsRangeIsAFullBank) {
    Bank().LevelCheck(2);
    const auto& saved = DataStatic::GetPlayerInfo()->diamondCollectionInfo;
    // Adding the cost to this reward would overflow an int, yet the bank must read as its
    // capacity, 400.
    saved->MachineReward = std::numeric_limits<int>::max();
    saved->DiamondCost = 100;
    EXPECT_EQ(Bank().CurrentDiamond(), 400);
}

TEST_F(PiggyBankTest, ALevelUpPaysTheNewCapacity) {
    Bank().GetReward(true);
    EXPECT_EQ(Player().GetGem(), 400);
    Shop().SetNoad(true);
    Bank().GetReward(true);
    EXPECT_EQ(Player().GetGem(), 400 + 600);
    Bank().LevelCheck(2);
    EXPECT_EQ(Bank().Lv(), 3);
    EXPECT_EQ(Bank().CurrentDiamond(), 0);
}

TEST_F(PiggyBankTest, BreakingItWithGemsAtTheTopOfTheirRangeKeepsThem) {
    DataStatic::GetPlayerInfo()->SetGem(std::numeric_limits<int>::max());
    Bank().GetReward(true);
    EXPECT_EQ(Player().GetGem(), std::numeric_limits<int>::max());
}
