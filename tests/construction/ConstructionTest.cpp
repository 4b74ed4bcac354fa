/*
 * Tests the construction yard, from its own building through orders and rewards to blueprint
 * upgrades. The fixture's helpers drive the one shared ConstructionManager; no orders are offered
 * until the yard is finished, so AcceptAnOrder sees to that first. Several tests rewrite rows of
 * the static tables to get known costs, times and rewards. Away and Restart then check that
 * progress survives absence and a reload.
 */
#include "data/Const.h"
#include "data/DicStatic.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "features/construction/model/BlueprintModel.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/village/model/VillageHouseModel.h"
#include "framework/utils/NumberUtils.h"
#include "player/PropModel.h"
#include "support/game/EventSpy.h"
#include "support/game/NewGame.h"

namespace {

using testing::ElementsAre;

constexpr int kSpeedManager = 26;
constexpr int kThriftManager = 28;
constexpr int kStorekeeper = 30;
constexpr int kFirstHouseExp = 136;
constexpr double kDay = 24 * 3600;

std::vector<std::string> Texts(const PropList& props) {
    std::vector<std::string> texts;
    for (const PropPtr& prop : props) texts.push_back(fmt::format("{}_{}", prop->GetPropId(), prop->GetPropNum()));
    return texts;
}

class Construction : public NewGame {
protected:
    static ConstructionManager& Yard() { return ConstructionManager::Inst(); }
    static void Grant(std::string_view props) { Player().AddProp(PropModel::ParseList(props, ','), false); }
    // Needs an accepted order: the pointer is not checked, and after a claim it is empty.
    static ConstructionOrderModel& Accepted() { return *Yard().GetAcceptOrder(); }

    static void FinishYard() {
        // Each stage has to be unlocked before it can be completed. No waiting is needed, as
        // CompleteUnlockStage works while the countdown is still running.
        for (int stage = 0; stage < Const::VillageMaxStage; ++stage) {
            Yard().UnlockVillage();
            Yard().CompleteUnlockStage();
        }
    }
    static int AcceptAnOrder() {
        if (!Yard().IsUnlocked()) FinishYard();
        Yard().AcceptOrder(Yard().GetAllOrders().at(1)->GetOrderId());
        return Accepted().GetOrderId();
    }
    // Grants one each of the first `count` kinds, not `count` of one kind. The index is not
    // checked, so `count` must not exceed the blueprint's nine pieces.
    static void GrantPieces(int house, int count) {
        const PropList pieces = Yard().GetBlueprintModel(house)->GetBarshProps();
        for (int slot = 0; slot < count; ++slot) Player().AddProp(PropModel::New(pieces[slot]->GetPropId(), 1), false);
    }
};

TEST_F(Construction, TheYardIsBuiltInTwoStagesAndThenOffersTheFirstHouse) {
    // Completing a stage that was never unlocked does nothing, and the second UnlockVillage below
    // is ignored in the same way.
    Yard().CompleteUnlockStage();
    EXPECT_EQ(Yard().GetBuildIndex(), 0);
    Yard().UnlockVillage();
    Yard().UnlockVillage();
    EXPECT_EQ(Yard().GetBuildIndex(), 1);
    Yard().AccelUnlockTime(900);
    Away(100);
    Restart();
    // The first stage takes 1800 seconds: 900 skipped and 100 spent away leave 800, even across a
    // restart.
    EXPECT_NEAR(Yard().GetUnlockTime(), 800, 1);

    Yard().CompleteUnlockStage();
    Yard().UnlockVillage();
    EXPECT_EQ(Yard().GetBuildIndex(), 3);
    EXPECT_NEAR(Yard().GetUnlockTime(), 3600, 1);
    EXPECT_TRUE(Yard().GetAllOrders().empty());

    Yard().CompleteUnlockStage();
    ASSERT_EQ(Yard().GetAllOrders().size(), 3u);
    std::set<int> pictures;
    for (int slot = 0; slot < 3; ++slot) {
        const auto& order = Yard().GetAllOrders()[slot];
        EXPECT_EQ(order->GetHouseId(), 1);
        // Integer division gives each slot its own block of three ids: 0 to 2, 3 to 5 and 6 to 8.
        EXPECT_EQ(order->GetOrderId() / 3, slot);
        pictures.insert(order->GetDrawId());
    }
    EXPECT_EQ(pictures.size(), 3u);
}

TEST_F(Construction, TheCountdownIsShortenedByTheManagerAndCatchesUpWithTheCalendar) {
    Player().GetManagerById(kSpeedManager)->SetLv(2);
    Yard().UnlockVillage();
    // Level 2 takes a fifth off the first stage: 1800 * 0.8 = 1440.
    EXPECT_NEAR(Yard().GetUnlockTime(), 1440, 1);

    EventSpy refreshes(Events::RefreshConstruction);
    Away(1440);
    RunSeconds(3);
    EXPECT_LE(Yard().GetUnlockTime(), 0);
    // The clock runs on for three seconds after the end, yet the refresh is heard once and not on
    // each tick.
    EXPECT_EQ(refreshes.heard.size(), 1u);
    EXPECT_EQ(Yard().GetBuildIndex(), 1) << "only the player completes a stage";
}

TEST_F(Construction, ManagersRaiseTheCapsAndLowerTheNeedsStageByStage) {
    EXPECT_THAT(Texts(Yard().GetCapacityMax()), ElementsAre("64_80", "65_40", "66_40"));
    Player().GetManagerById(kStorekeeper)->SetLv(1);
    EXPECT_THAT(Texts(Yard().GetCapacityMax()), ElementsAre("64_92", "65_46", "66_46"));

    DicStatic::GetConstructOrder(0)->StepNeed = "64_15;64_15,66_10;65_1;65_20";
    Player().GetManagerById(kThriftManager)->SetLv(4);  // 12 % less
    const ConstructionOrderModel order(1, 1);
    // Each stage is rounded up before the sum. For prop 64, 15 * 0.88 = 13.2 becomes 14, twice,
    // which makes 28; rounding the total of 26.4 would give 27.
    EXPECT_THAT(Texts(order.GetAllCostProps()), ElementsAre("64_28", "65_19", "66_9"));
    // Index 7 lies past the four stages and gets the last one's need: 20 * 0.88 = 17.6, rounded up
    // to 18.
    EXPECT_EQ(order.GetTargetProp(7, Const::Paint), 18);
    EXPECT_EQ(order.GetTargetProp(0, Const::Paint), 1);
}

TEST_F(Construction, OnePressBuildsAsFarAsTheStockPays) {
    DicStatic::GetConstructOrder(0)->StepNeed = "64_10;64_5,66_6;66_6;65_4";
    const int id = AcceptAnOrder();
    // The grants add up. 14 of prop 64 cover the first stage's 10 but not the 15 for two stages;
    // one more does. Another six of 66 make the 12 that stage 3 needs, and the 65_4 already held
    // pays for stage 4. With no stock at all the answer is still 1.
    const std::pair<const char*, int> grantsAndStages[] = {{"-1", 1}, {"64_14,66_6,65_4", 1}, {"64_1", 2}, {"66_6", 4}};
    for (const auto& [grant, stage] : grantsAndStages) {
        Grant(grant);
        EXPECT_EQ(Yard().GetMaxTarStage(id), stage) << grant;
    }
    EXPECT_THAT(Texts(Yard().GetTarProps(id, 0, 3)), ElementsAre("64_15", "66_12"));
}

TEST_F(Construction, TimeAwayEndsOnlyTheRunningStageAndSkipsEndTheRest) {
    DicStatic::GetConstructOrder(0)->TotalTime = 2000;
    const int id = AcceptAnOrder();
    Yard().BuildOrder(id, 4);
    Away(kDay);
    Restart();
    // A whole day ends just the first stage; the second starts with its full 600 seconds on
    // return.
    EXPECT_EQ(Accepted().GetStage(), 1);
    EXPECT_NEAR(Yard().GetOrderBuildTime(), 600, 1);

    Yard().AccelBuildOrder(id, 300);
    EXPECT_NEAR(Yard().GetOrderBuildTime(), 300, 1);
    Away(300);
    RunSeconds(2);
    EXPECT_EQ(Accepted().GetStage(), 2);

    // The first skip ends stage 3 and leaves the 200 seconds of stage 4, the second ends that, and
    // the third finds nothing left to skip.
    Yard().GemSkipBuildOrder(id);
    EXPECT_NEAR(Yard().GetOrderBuildTime(), 200, 1);
    Yard().GemSkipBuildOrder(id);
    Yard().GemSkipBuildOrder(id);
    Restart();
    EXPECT_EQ(Accepted().GetStage(), 4);
    EXPECT_FALSE(Accepted().IsBuilding());
}

TEST_F(Construction, RewardsAreRolledOnceAndRaisedByTheGrade) {
    DicStatic::GetConstructOrder(0)->Rewards = "71_10,136_5,3_7";
    EXPECT_THAT(Texts(ConstructionOrderModel(1, 1).GetRewardProps()), ElementsAre("71_11", "136_4", "3_7"));
    const ConstructionOrderModel better(1, 5);
    EXPECT_THAT(Texts(better.GetRewardProps()), ElementsAre("71_15", "136_6", "3_7"));

    // An order rebuilt from its saved info must keep the old roll, although the table now says 99.
    DicStatic::GetConstructOrder(0)->Rewards = "71_99";
    EXPECT_EQ(Texts(ConstructionOrderModel(better.GetInfo()).GetRewardProps()), Texts(better.GetRewardProps()));
}

// A house takes up to an hour to build, in which the income may grow a millionfold, or the player move to a chapter
// that earns a millionth as much.
TEST_F(Construction, MoneyIsPaidInMinutesOfTheIncomeWhenClaimed) {
    DicStatic::GetConstructOrder(0)->Rewards = "1_3,71_10";
    const int id = AcceptAnOrder();
    // Divides the promised money by the income of the moment; a steady ratio means that the payout
    // has moved with the income.
    const auto minutes = [] {
        const BigInt money = PropModel::Find(Accepted().GetRewardProps(), Const::Money)->GetPropNum();
        return money.ToDouble() / Player().GetSumIncome().ToDouble();
    };
    const double rolled = minutes();
    Player().GetMachineById(0)->SetIncomLv(40);
    EXPECT_NEAR(minutes(), rolled, rolled * 0.01);

    Player().GetChapterModelByIndex(1)->UnlockChapter(Chapter().GetChapterInfo());
    Player().Save();
    Restart();
    ASSERT_EQ(Chapter().GetId(), 1);
    Player().GetMachineById(0)->SetIncomLv(45);
    EXPECT_NEAR(minutes(), rolled, rolled * 0.01);
    EXPECT_EQ(PropModel::Find(Accepted().GetRewardProps(), Const::Honor)->GetPropNum(), 11);

    const BigInt shown = PropModel::Find(Accepted().GetRewardProps(), Const::Money)->GetPropNum();
    const BigInt before = Player().GetCurrentMoney();
    Yard().ClaimOrder(id);
    EXPECT_EQ(Player().GetCurrentMoney() - before, shown);
}

TEST_F(Construction, AClaimIsPaidOnceAndOnlyTheFirstBringsVillageCoins) {
    for (const int claims : {1, 2}) {
        const int id = AcceptAnOrder();
        const int exp = PropModel::Find(Accepted().GetRewardProps(), kFirstHouseExp)->GetPropNumToInt();
        Yard().ClaimOrder(id);
        Restart();
        EXPECT_FALSE(Yard().GetAcceptOrder());
        EXPECT_EQ(Yard().GetCompOrderNum(), claims);
        EXPECT_EQ(Player().GetVillageCoin(), 4000);
        // Holds because both orders promise the same experience. The coins above stay at 4000
        // after the second claim.
        EXPECT_EQ(Player().GetVillageHouseById(1)->GetExp(), claims * exp);
        EXPECT_TRUE(Player().GetVillageHouseById(1)->GetCanUnlock());
    }
}

TEST_F(Construction, ABlueprintNeedsNinePiecesAndItsRule) {
    DicStatic::GetConstructOrder(1)->NeedChapterId = "Order_3";
    const auto blueprint = Yard().GetBlueprintModel(2);
    Yard().SetComOrderNum(2);
    // Sixteen pieces but only eight kinds: duplicates cannot stand in for the missing ninth.
    GrantPieces(2, 8);
    GrantPieces(2, 8);
    EXPECT_THAT(blueprint->GetLockedDesc(), testing::HasSubstr("2/3"));
    Yard().SetComOrderNum(3);
    EXPECT_FALSE(blueprint->CanUnlock());
    GrantPieces(2, 9);
    EXPECT_TRUE(blueprint->CanUnlock());
    Yard().SetComOrderNum(2);
    EXPECT_FALSE(blueprint->CanUnlock());

    EXPECT_TRUE(Yard().GetBlueprintModel(1)->CanGetBluePrint());
    EXPECT_FALSE(Yard().GetBlueprintModel(3)->CanGetBluePrint());
}

TEST_F(Construction, AnUpgradeTakesItsPriceAndOneOfEachPieceUpToTheLastGrade) {
    DicStatic::GetConstructOrder(0)->Cost = "71_1;71_10,66_4";
    Yard().UpdateBlueprintInfo();
    FinishYard();
    const auto blueprint = Yard().GetBlueprintModel(1);
    GrantPieces(1, 9);
    GrantPieces(1, 2);
    Grant("71_12");
    // The honor suffices but the boards are missing, so the upgrade is refused. The 2 honor left
    // after the next try, 12 - 10, show that the refusal took nothing.
    Yard().Upgrade(1, 2);
    EXPECT_EQ(blueprint->GetGrade(), 1);

    Grant("66_4");
    Yard().Upgrade(1, 2);
    EXPECT_EQ(blueprint->GetGrade(), 2);
    EXPECT_EQ(blueprint->GetBrashNum(), 2);
    EXPECT_EQ(Player().GetHonor(), 2);
    EXPECT_EQ(Yard().GetStock(Const::Board), 0);

    blueprint->SetGrade(Const::BlueprintMaxLv);
    Yard().Upgrade(1, Const::BlueprintMaxLv + 1);
    EXPECT_EQ(Player().GetHonor(), 2);
}

TEST_F(Construction, ABlueprintWithoutAHouseHoldsNoPieces) {
    for (const auto& chapter : Player().GetAllChapter()) chapter->villageHouses.clear();
    Yard().UpdateBlueprintInfo();
    const auto blueprint = Yard().GetBlueprintModel(1);
    blueprint->ConsumableHouseDebris(1);
    EXPECT_EQ(blueprint->GetBrashNum(), 0);
    EXPECT_EQ(blueprint->GetBarshProps().size(), 9u);
}

TEST_F(Construction, ItFollowsAPlayerWhoHasBeenReplaced) {
    FinishYard();
    const auto fromCloud = std::make_shared<PlayerInfo>();
    fromCloud->InitDefault();
    DataStatic::player = PlayerModel::GetPlayer(fromCloud);
    // Save has to write the new player's locked yard, not the finished one of the player before.
    Yard().Save();
    EXPECT_EQ(fromCloud->ConstructionInfo->UnlockStage, UnlockStage::Lock);
}

}  // namespace
