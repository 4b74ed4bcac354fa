/*
 * Checks that piles keep exact counts when they are overfilled, emptied, saved, reloaded or left
 * behind in another chapter. Tests set counts directly on the scene's piles, let time pass where
 * cases have to travel, and compare the piles with the saved stock. The fixture stops the
 * carriers, so that counts change through the test's own calls. One test uses the plain
 * FactoryFloor fixture instead, because it needs the factory to go on working.
 */
#include "FactoryFloor.h"
#include "factory/model/ForkliftModel.h"
#include "factory/scene/forklifts/SupermarketForkliftCom.h"
#include "features/supermarket/model/SuperMarketModel.h"
#include "support/game/EventSpy.h"

namespace {

using testing::ElementsAre;

class Piles : public FactoryFloor {
protected:
    void SetUp() override {
        FactoryFloor::SetUp();
        StopCarriers();
    }

    std::vector<int> AllCounts() const {
        std::vector<int> counts;
        for (const auto& pile : scene->Owner().GetComponentsInChildren<BasePileCom>())
            counts.push_back(pile->CaseNum());
        return counts;
    }
};

TEST_F(Piles, NeverHoldMoreThanTheirSlotsNorGiveMoreThanTheyHold) {
    const auto pile = Find<BasePileCom>("Hall/Transfer/Pile6");
    // Two slots are free and five cases arrive, so the pile must end exactly full.
    pile->SetCurrentNum(pile->SlotNum() - 2);
    pile->Receive(5, {});
    RunSeconds(1);
    EXPECT_EQ(pile->CaseNum(), pile->SlotNum());

    int given = 0;
    pile->SetCurrentNum(5);
    // Both takes are asked for before any time passes. The first gets four of the five cases and
    // the second the one that is left, so five callbacks come and not eight.
    pile->TakeAway(4, Unowned([&] { ++given; }));
    pile->TakeAway(4, Unowned([&] { ++given; }));
    RunSeconds(1);
    EXPECT_EQ(given, 5);
    pile->TakeAway(4, Unowned([&] { ++given; }));
    EXPECT_EQ(given, 6) << "an empty take calls back once, at once";
}

TEST_F(Piles, CallTheHelicopterFromTwoThirdsFull) {
    const struct {
        const char* pile;
        int count;
        bool calls;
    } steps[] = {
        {"Hall/Transfer/Pile6", 8, false},           {"Hall/Transfer/Pile6", 9, true},
        {"Hall/Machine_Wash1/OriginPile", 4, false}, {"Yard/QuellanCasePiles/Pile0", 12, false},
        {"Yard/QuellanCasePiles/Pile1", 12, false},  {"Yard/QuellanCasePiles/Pile2", 1, true},
    };
    // The scene is not reset between steps, so the yard rows add up: 24 cases on two piles do not
    // call, and one more on the third does. The spy is new in each step and hears that step's
    // events alone.
    for (const auto& [pile, count, calls] : steps) {
        const EventSpy spy(Events::OnChangeHelicopterState);
        Find<BasePileCom>(pile)->SetCurrentNum(count);
        EXPECT_EQ(!spy.heard.empty(), calls) << pile << " at " << count;
    }
}

TEST_F(Piles, KeepEveryCountAndTheStockOverRestarts) {
    for (const int machine : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) Build(machine);
    int count = 0;
    for (const auto& pile : scene->Owner().GetComponentsInChildren<BasePileCom>()) {
        // Counts run from 1 to 11 and then start over, so neighbouring piles differ and a mix-up
        // between them shows. Piles with a negative index are left as they are.
        if (pile->PileIndex >= 0) pile->SetCurrentNum(1 + count++ % 11);
    }
    // The first kind exactly fills a warehouse pile.
    SetStock({12, 5, 3});
    const std::vector<int> before = AllCounts();

    // The second restart saves the moment the scene is bound.
    for (int restart = 0; restart < 2; ++restart) {
        Player().Save();
        Restart();
        LoadScene();
        EXPECT_EQ(AllCounts(), before);
        EXPECT_THAT(SavedStock(), ElementsAre(12, 5, 3));
    }
}

/// The start holds a saved pile to what a pile can hold, which the scene's largest pile must not outgrow.
TEST_F(Piles, FullPilesAreKeptOverARestart) {
    for (const int machine : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) Build(machine);
    for (const auto& pile : scene->Owner().GetComponentsInChildren<BasePileCom>()) {
        if (pile->PileIndex >= 0) pile->SetCurrentNum(pile->SlotNum());
    }
    const std::vector<int> before = AllCounts();
    Player().Save();
    Restart();
    LoadScene();
    EXPECT_EQ(AllCounts(), before);
}

TEST_F(Piles, KeepTheirCountsWhileThePlayerIsInAnotherChapter) {
    Build(2);
    LoadScene();
    RunSeconds(25);
    // A pile with a negative index is entered as 0. It keeps its place in the list, but a change
    // in its count is not compared.
    const auto savedCounts = [] {
        std::vector<int> counts;
        for (const auto& pile : Scene::FindAll<BasePileCom>())
            counts.push_back(pile->PileIndex < 0 ? 0 : pile->CaseNum());
        return counts;
    };
    const std::vector<int> before = savedCounts();
    const Stock stock = SavedStock();

    const auto village = Player().GetVillageChapterById(0);
    village->SetUnlock(true);
    RunFrames();
    // Taken after the unlock and some frames, so the change of chapter is already in the record
    // and only later writes by the old scene would show.
    const std::string whileAway = DataStatic::RecordJson("PlayerInfo");
    RunSeconds(20);
    ASSERT_NE(savedCounts(), before) << "the scene must have run on";
    EXPECT_EQ(DataStatic::RecordJson("PlayerInfo"), whileAway) << "nor may it pay into the village";
    // Locking the village leads back to the factory. The freshly loaded scene must show the counts
    // from the moment of leaving, not those that the old scene ran on to.
    village->SetUnlock(false);
    LoadScene();
    EXPECT_EQ(savedCounts(), before);
    EXPECT_EQ(SavedStock(), stock);
}

TEST_F(FactoryFloor, ASceneThatRunsOnLeavesTheNextChapterAlone) {
    Build(2);
    Find<BasePileCom>("Hall/ProductLine1/Machine_Cut/OutPile")->SetCurrentNum(6);
    const auto shopForklift = Find<SupermarketForkliftCom>("Dispatch/Supermarket/Forklift");
    SuperMarketModel& shop = *Player().SMModel();
    shop.GetForkliftModel()->Unlock();
    shopForklift->Init(shop.GetForkliftModel());
    RunSeconds(3);
    const auto left = Player().GetCurrentNormalChapter();
    // Moves the player to the next chapter while the loaded scene still belongs to the first one,
    // with its forklifts at work.
    Player().GetChapterModelByIndex(1)->UnlockChapter(left->GetChapterInfo());
    ASSERT_EQ(Chapter().GetId(), 1);

    // Nor may the tutorial's top-up of what the supermarket ordered land in the next chapter's warehouse.
    shop.SetOrderProps({PropModel::New(Goods::Packed, 1)});
    shop.SetInStockProps({PropModel::New(Goods::Packed, 1)});
    // Read after the shop's order is set up, since that changes the player's data too.
    const std::string before = DataStatic::RecordJson("PlayerInfo");
    const int inWarehouse = scene->warehousePiles[1]->GetCaseNum();
    EvtDispatcher::Trigger(Events::AcceptSupermarketOrder);
    RunSeconds(40);
    ASSERT_GT(scene->warehousePiles[1]->GetCaseNum(), inWarehouse) << "the old factory must have kept working";
    EXPECT_EQ(DataStatic::RecordJson("PlayerInfo"), before);
}

TEST_F(Piles, TheWarehouseConvertsGoodsOnEveryPileBeforeItSaves) {
    SetStock({0, 0, 3});
    // Puts the cut cases on the third pile, so a conversion that stopped at the first one would
    // miss them.
    scene->warehousePiles[2]->WareHouseReceive(4, Goods::Cut, {});
    RunSeconds(1);
    ASSERT_THAT(SavedStock(), ElementsAre(4, 0, 3));

    Player().ChangeWareHouseProp(Goods::Cut, Goods::Fried);
    // No time passes after the change, so the saved stock has to be right as soon as the call
    // returns.
    EXPECT_THAT(SavedStock(), ElementsAre(0, 4, 3));
    EXPECT_EQ(scene->warehousePiles[2]->GetCaseNum(Goods::Fried), 4);
}

TEST_F(Piles, AFullWarehousePileLosesWhatDoesNotFit) {
    SetStock({10, 0, 0});
    // Ten of twelve places are taken, so two of the five cases fit. The other three are lost and
    // do not move on to the neighbouring piles.
    scene->warehousePiles[0]->WareHouseReceive(5, Goods::Packed, {});
    RunSeconds(1);
    EXPECT_THAT(SavedStock(), ElementsAre(10, 0, 2));
}

}  // namespace
