/*
 * Follows the supermarket from its timed build through orders, sales and collected points,
 * including time away, villages and a cloud restore. An order is accepted, filled by deliveries
 * and then sold off the shelves period by period, earning construction points that wait until they
 * are collected. Away moves time while the game is not running, and the following Restart credits
 * it. The factory and the villages have separate saved records, which several tests compare.
 */
#include "factory/scene/OfflineTimeCounter.h"
#include "features/supermarket/model/SlotOutcome.h"
#include "features/supermarket/model/SupermarketManager.h"
#include "features/supermarket/panels/SlotMachinePanel.h"
#include "features/village/model/VillageChapterManager.h"
#include "features/workshop/model/WorkShopModel.h"
#include "features/workshop/model/WorkshopManager.h"
#include "framework/utils/StringUtils.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"
#include "save/CloudManager.h"
#include "save/PlayerInfo.h"
#include "services/system/panels/CloudDataPanel.h"
#include "support/game/NewGame.h"

namespace {

using enum eSupermarketOrderStage;

class Supermarket : public NewGame {
protected:
    Supermarket() { GuideManager::Ins().PassGuide(); }

    static SupermarketManager& Market() { return SupermarketManager::Inst(); }
    // Reads the first kind of goods only; the list must not be empty, or at() throws.
    static int OnShelves() { return Market().GetCapacityProps().at(0)->GetPropNumToInt(); }
    static float Period() { return SupermarketManager::GetBonusProduceTime(); }
    static void Deliver(int cases) { Market().AddCapacityProp(PropModel::New(Const::Cutted, cases)); }

    // Skips the build and replaces the order's goods before accepting, so that a test knows
    // exactly what is wanted.
    static void Order(int cases) {
        Market().PassBuild();
        Market().GetModel()->SetOrderProps({PropModel::New(Const::Cutted, cases)});
        Market().AcceptOrder();
    }

    // Finishes the order directly, without any deliveries, to get straight to selling.
    static void Stock(int cases) {
        Order(cases);
        Market().FinishOrder();
    }
};

TEST_F(Supermarket, TheBuildKeepsItsFirstTermsAndEndsByItself) {
    DataStatic::SuperMarketUnlockTime = 100;
    Market().GetModel()->StartUnlock();
    // The longer time must not touch a build already under way, nor may the second start begin it
    // anew: 100 - 40 away - 50 accelerated leaves 10 seconds.
    DataStatic::SuperMarketUnlockTime = 5000;
    Away(40);
    Restart();
    Market().GetModel()->StartUnlock();
    Market().GetModel()->SetAccelTime(50);
    EXPECT_NEAR(Market().GetModel()->GetUnlockCompleteTime(), 10, 1);

    // Eight seconds stay within the remaining ten and eleven pass them. No call completes the
    // build, and only the factory's record is unlocked.
    RunSeconds(8);
    EXPECT_FALSE(Market().GetModel()->IsUnlocked());
    RunSeconds(3);
    EXPECT_TRUE(DataStatic::GetPlayerInfo()->supermarketInfo->IsUnlocked);
    EXPECT_FALSE(DataStatic::GetPlayerInfo()->SpcSupermarketInfo->IsUnlocked);
}

TEST_F(Supermarket, AFullWarehouseIsAskedForItsLargestPileUpToTheLimit) {
    // The two piles fill the warehouse exactly. The packed one is larger, and the order for it
    // stops at 150.
    Player().AddWarehouseProp(Const::Cutted, 10);
    Player().AddWarehouseProp(Const::Packed, Player().GetWarehouseCapacity() - 10);
    Market().CreateOrder();
    EXPECT_EQ(Market().GetOrderProps().at(0)->GetPropId(), Const::Packed);
    EXPECT_EQ(Market().GetOrderProps().at(0)->GetPropNumToInt(), 150);
}

TEST_F(Supermarket, ItIsStockedSellsOutAndOffersAgain) {
    Order(3);
    Deliver(2);
    Restart();
    EXPECT_EQ(Market().SupermarketOrderStage(), InStock);
    // Accepting again after the restart must not lose the two cases already delivered; the third
    // completes the order.
    Market().AcceptOrder();
    Deliver(1);
    EXPECT_EQ(Market().SupermarketOrderStage(), Open);
    EXPECT_EQ(OnShelves(), 3);

    // The extra second keeps the check clear of the period's edge. The shelves go from 3 to 1, and
    // the second period sells the rest.
    RunSeconds(Period() + 1);
    EXPECT_EQ(OnShelves(), 1);
    RunSeconds(Period());
    EXPECT_EQ(Market().SupermarketOrderStage(), SellOut);
    EXPECT_GT(Market().GetOrderProps().at(0)->GetPropNumToInt(), 3);

    // Two periods of sales earned two points. Collecting moves them to the player, and the restart
    // must neither lose nor repeat them.
    const int expectedPoints = Player().GetConstructionPoints() + 2;
    Market().GetBonus();
    Restart();
    EXPECT_EQ(Player().GetConstructionPoints(), expectedPoints);
    EXPECT_EQ(Market().CurConstructionPoints(), 0);
}

TEST_F(Supermarket, TimeAwayIsCreditedOnceAndUpToTheCap) {
    Stock(20);
    // Two whole periods give two points, and the half period is carried on as progress. Restarting
    // at once must not credit the same time again.
    Away(Period() * 2.5);
    Restart();
    EXPECT_EQ(Market().CurConstructionPoints(), 2);
    EXPECT_EQ(OnShelves(), 18);
    EXPECT_NEAR(Market().GetProduceProgress(), 0.5, 0.01);
    Restart();
    EXPECT_EQ(Market().CurConstructionPoints(), 2);

    Away(Period() * 1000);
    Restart();
    EXPECT_EQ(Market().CurConstructionPoints(), Market().MaxConstructionPoints());
    // With the points at their cap selling stops, so another period leaves the shelves as they
    // are.
    const int unsold = OnShelves();
    RunSeconds(Period() + 1);
    EXPECT_EQ(OnShelves(), unsold);

    // The time at the cap earned nothing, and a restart after collecting does not make up for it.
    Market().GetBonus();
    Restart();
    EXPECT_EQ(Market().CurConstructionPoints(), 0);
}

TEST_F(Supermarket, WhatArrivedBeforeACancelIsSold) {
    Order(50);
    Deliver(8);
    // Cancelling gives up the 42 missing cases, while the 8 delivered go on sale and earn three
    // points in three and a half periods.
    Market().CancelOrder();
    Away(Period() * 3.5);
    Restart();
    EXPECT_EQ(Market().SupermarketOrderStage(), Open);
    EXPECT_EQ(Market().CurConstructionPoints(), 3);
}

TEST_F(Supermarket, InAVillageItGoesOnWritingToItsOwnRecord) {
    Stock(10);
    // Unlocking the chapter switches the player's current model to the village's, while the
    // manager keeps the factory's. Its bonus must therefore land in the factory's record.
    Player().GetVillageChapterById(0)->SetUnlock(true);
    ASSERT_NE(Player().SMModel(), Market().GetModel());
    Market().ProduceBonus(4);
    EXPECT_EQ(DataStatic::GetPlayerInfo()->supermarketInfo->CurConstructionPoints, 4);
    EXPECT_EQ(DataStatic::GetPlayerInfo()->SpcSupermarketInfo->CurConstructionPoints, 0);
}

TEST_F(Supermarket, AGameStartedInAVillageTakesUpTheFactorysOnLeaving) {
    Stock(10);
    Player().GetVillageChapterById(0)->SetUnlock(true);
    // The unlocked chapter must be saved, or the restart would not begin in the village.
    Player().Save();
    Restart();
    ASSERT_EQ(Market().SupermarketOrderStage(), SellOut);

    OfflineTimeCounter::Init();
    VillageChapterManager::Inst().ExitVillageChapter();
    RunSeconds(5);
    EXPECT_EQ(Market().SupermarketOrderStage(), Open);
}

TEST_F(Supermarket, AGameRestoredFromTheCloudBringsItsOwn) {
    static constexpr int kHorseshoe = 11;
    // Looks the item up on every call, so that the checks after the restore see the restored item.
    const auto horseshoe = [] {
        return FirstWith(Player().WSModel()->GetWorkShopItems(), &WorkShopItemModel::GetId, kHorseshoe);
    };
    Market().SetCurConstructionPoints(7);
    Player().AddWorkItem(kHorseshoe);
    Mgr::cloudMgr->Save({});
    RunSeconds(1);
    // Changes the local game after the upload, so that the later values can only come from the
    // cloud.
    Market().SetCurConstructionPoints(0);
    horseshoe()->SetLv(0);
    // The level was set directly, so the bonus is recomputed here and shown to be gone before the
    // restore brings it back.
    WorkshopManager::Inst().UpdateAddition();
    ASSERT_EQ(WorkshopManager::Inst().GetAdditionByType(AdditionType::Money), 0);

    CloudDataPanel::AddCallBack({});
    Mgr::uiMgr->Get<CloudDataPanel>()->m_panel->OldPlayerBtn->onClick();
    RunSeconds(1);
    EXPECT_EQ(Market().CurConstructionPoints(), 7);
    EXPECT_EQ(horseshoe()->GetLv(), 1);
    EXPECT_GT(WorkshopManager::Inst().GetAdditionByType(AdditionType::Money), 0);
}

TEST_F(Supermarket, ItForetellsWhenItWillBeFullOrEmpty) {
    Stock(9);
    // Starts as true to show that the call writes false when the shelves will empty first. Nine
    // cases are foretold to last five periods, half of nine rounded up.
    bool isFull = true;
    EXPECT_EQ(Market().GetFullWarehouseTime(isFull), 5 * Period());
    EXPECT_FALSE(isFull);
    // Three points below the cap are reached in three periods, before the goods run out, so the
    // answer turns to full.
    Market().SetCurConstructionPoints(Market().MaxConstructionPoints() - 3);
    EXPECT_EQ(Market().GetFullWarehouseTime(isFull), 3 * Period());
    EXPECT_TRUE(isFull);
}

// With the workshop's loupe a gem prize pays a tenth more, and the prize table says so.
TEST_F(Supermarket, TheSlotMachinesPrizeTableShowsWhatEachPrizePays) {
    constexpr int kLoupe = 16;
    WorkshopManager::Inst().AddItem(kLoupe);
    Market().PassBuild();
    Mgr::uiMgr->Add<SlotMachinePanel>();
    const SlotMachinePanelCom& view = *Mgr::uiMgr->Get<SlotMachinePanel>()->m_panel;
    // Pairs each text of the table with the index of its outcome.
    const std::pair<const decltype(view.Gems)*, int> rows[] = {
        {&view.BigHammers, 0}, {&view.BigGems, 1}, {&view.Hammers, 3}, {&view.Gems, 5}};
    for (const auto& [row, outcome] : rows) {
        SCOPED_TRACE(outcome);
        const PropPtr prize = SlotOutcome::All()[outcome].Reward();
        // The prize is really paid out, and the text must match the rise in the player's currency,
        // bonus included.
        const BigInt before = Player().GetCurrencyByPropModel(prize);
        Player().AddProp(prize, false);
        EXPECT_EQ((*row)->GetText(), StringUtils::GetNumStr(Player().GetCurrencyByPropModel(prize) - before));
    }
    EXPECT_EQ(view.BigGems->GetText(), "110");
}

TEST_F(Supermarket, SpinsComeBackADayAfterTheLast) {
    // After the loop the first spin is 46 hours old and the last 23. Both still count, so the day
    // runs from the last spin, and one more hour clears them together.
    for (int spin = 0; spin < 2; ++spin) {
        Market().AddUsedFreeSlotToday();
        Market().RecordLastFreeSlotTime();
        Away(23 * 3600);
    }
    EXPECT_EQ(Market().GetUsedFreeSlotToday(), 2);
    Away(3600);
    EXPECT_EQ(Market().GetUsedFreeSlotToday(), 0);
}

}  // namespace
