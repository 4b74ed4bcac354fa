/*
 * Sends forklifts through whole jobs in a running factory scene and checks where the cases end up:
 * on piles, in the saved stock or on an order. A test sets stock or pile counts, raises an order
 * or builds a machine, lets simulated time pass with RunSeconds or RunUntil, and then compares the
 * counts. Orders reach the scene through the player's order list and an event, so the list has to
 * be set before the event is raised. Stock triples hold cut, fried and packed cases, in that
 * order.
 */
#include "FactoryFloor.h"
#include "factory/model/ForkliftModel.h"
#include "factory/model/ManagerModel.h"
#include "factory/scene/AnimCom.h"
#include "factory/scene/forklifts/ConstructionForkliftCom.h"
#include "factory/scene/forklifts/OrderForkliftCom.h"
#include "factory/scene/forklifts/SupermarketForkliftCom.h"
#include "factory/scene/forklifts/WareHouseForkliftCom.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/orders/model/OrderManager.h"
#include "features/orders/scene/OrderTruckCom.h"
#include "features/orders/scene/OrderTruckRootCom.h"
#include "features/supermarket/model/SupermarketManager.h"
#include "player/PlayerRecordModel.h"
#include "progression/model/GuideManager.h"

namespace {

using testing::ElementsAre;

class Forklifts : public FactoryFloor {
protected:
    void SetUp() override {
        FactoryFloor::SetUp();
        StopCarriers("Hall");
    }

    // Gives the player a list with just this order, standing at 0 of num cases. The list is set
    // first, so that ChangerChapter and the handlers of the event already find the order in it.
    static void AcceptOrder(OrderType type, int id, int kind, int num) {
        const auto order = std::make_shared<OrderModel>(type);
        order->SetOrderId(id);
        order->SetTarProp(PropModel::New(kind, num));
        order->SetValue(0);
        Player().SetAllOrders({order});
        OrderManager::Ins().ChangerChapter();
        EvtDispatcher::Trigger(Events::UpdateOrderStage);
    }

    /// The amounts that the order has stood at within that time.
    static std::vector<int> WatchDeliveries(int orderId, float seconds) {
        // Polls the order and notes its amount only when that differs from the last one noted, so
        // twelve cases brought in trips of five read 0, 5, 10, 12. The order must stay in the
        // player's list for the whole time, because the result of the lookup is dereferenced at
        // each poll.
        std::vector<int> values;
        RunUntil(
            [&] {
                const int value = FirstWith(Player().GetAllOrders(), &OrderModel::GetOrderId, orderId)->GetValue();
                // The test for an empty list has to come before back(), and it also makes the
                // first poll record the starting amount.
                if (values.empty() || values.back() != value) values.push_back(value);
                // Never reports success, so the full time is spent and late or surplus deliveries
                // are recorded too.
                return false;
            },
            seconds);
        return values;
    }
};

TEST_F(Forklifts, APileEmptiedUnderTheForksGivesNoCase) {
    Chapter().AddForkliftByForkliftId(ForkliftKind::ToWashers);
    Build(2);
    // Pairs a forklift with the pile that it takes from, one in the yard and one in the hall.
    const std::pair<Ref<ForkliftCom>, const char*> trips[] = {
        {scene->step1forklifts[0], "Yard/QuellanCasePiles/Pile0"},
        {scene->wareHouse1forklifts[0], "Hall/ProductLine1/Machine_Cut/OutPile"}};
    for (const auto& trip : trips) {
        Find<BasePileCom>(trip.second)->SetCurrentNum(2);
        // The pile may be emptied only once the take clip plays: by then the forklift has found
        // cases there and begun to lift. Emptied sooner, the pile would merely give it no reason
        // to come.
        ASSERT_TRUE(RunUntil([&] { return trip.first->anim->IsPlaying("forklift_take"); }, 60));
        Find<BasePileCom>(trip.second)->SetCurrentNum(0);
        EXPECT_FALSE(RunUntil([&] { return trip.first->GetCurrentCaseNum() > 0; }, 10)) << trip.second;
    }
}

TEST_F(Forklifts, TheLastPlaceInAnUnevenWarehouseFills) {
    Build(2);
    // The larger third pile gives the warehouse room for 37. With 36 stored, one of the three
    // waiting cases fits and two must stay on the out pile.
    scene->warehousePiles[2]->SetCapacity(13);
    SetStock({36, 0, 0});
    Find<BasePileCom>("Hall/ProductLine1/Machine_Cut/OutPile")->SetCurrentNum(3);
    RunSeconds(60);
    EXPECT_THAT(SavedStock(), ElementsAre(37, 0, 0));
    EXPECT_EQ(Find<BasePileCom>("Hall/ProductLine1/Machine_Cut/OutPile")->CaseNum(), 2);
}

TEST_F(Forklifts, AWarehouseForkliftMovesOnWhenItsLineGrows) {
    Build(2);
    const auto cutPile = Find<BasePileCom>("Hall/ProductLine1/Machine_Cut/OutPile");
    cutPile->SetCurrentNum(1);
    // The case is there for three seconds and then gone, so a forklift that set out for it finds
    // nothing. Once machine 5 is built, the single case on the fry pile must still be fetched,
    // although the cut pile stays empty.
    RunSeconds(3);
    cutPile->SetCurrentNum(0);
    RunSeconds(20);
    Build(5);
    Find<BasePileCom>("Hall/ProductLine1/Machine_Fry/OutPile")->SetCurrentNum(1);
    EXPECT_TRUE(RunUntil([] { return SavedStock()[1] == 1; }, 60));
}

TEST_F(Forklifts, WarehouseForkliftsTakeTurnsAtLinesThatAreEquallyFull) {
    for (const int kind : {ForkliftKind::FirstWarehouse, ForkliftKind::SecondWarehouse})
        Chapter().AddForkliftByForkliftId(kind);
    for (const int slicer : {2, 3, 4}) Build(slicer);
    const auto second = Find<BasePileCom>("Hall/ProductLine2/Machine_Cut/OutPile");
    const auto third = Find<BasePileCom>("Hall/ProductLine3/Machine_Cut/OutPile");
    // Both piles start at 8, and the second is topped up again at each poll. It never falls behind
    // the third, so the third is served only if a tie does not always go to the same line.
    third->SetCurrentNum(8);
    // The second line is always as full as it can be, as a busy line is.
    const auto isThirdServed = [&] {
        if (second->CaseNum() < 8) second->SetCurrentNum(8);
        return third->CaseNum() < 8;
    };
    EXPECT_TRUE(RunUntil(isThirdServed, 120));
}

TEST_F(Forklifts, AnOrderWaitsForStockIsLoadedInTripsAndLeavesWhenClaimed) {
    const auto dock = scene->orderTruckRoot;
    AcceptOrder(OrderType::Ordinary, 3, Goods::Fried, 12);
    // With nothing in stock, the order alone must not bring a truck to the dock.
    RunSeconds(10);
    EXPECT_FALSE(dock->currentTruck);

    SetStock({0, 24, 0});
    // Twelve cases take three trips, of 5, 5 and 2, and the stock falls by the same twelve, from
    // 24.
    EXPECT_THAT(WatchDeliveries(3, 90), ElementsAre(0, 5, 10, 12));
    EXPECT_THAT(SavedStock(), ElementsAre(0, 12, 0));
    EXPECT_EQ(DataStatic::playerRecord->GetSoldQuellanNum(), 12);
    ASSERT_TRUE(dock->currentTruck);

    // A filled order does not send the truck away by itself: it was still docked after the 90
    // seconds, and goes only on completion.
    OrderManager::Ins().CompleteOrderById(3, false);
    EXPECT_TRUE(RunUntil([&] { return !dock->currentTruck; }, 15));
}

TEST_F(Forklifts, ACancelledOrderDropsTheLoadAndSendsTheVanAway) {
    const auto dock = scene->orderTruckRoot;
    SetStock({8, 0, 0});
    AcceptOrder(OrderType::Ordinary, 3, Goods::Cut, 8);
    // Waits for a load of five on the forks, so that the order is removed while cases are under
    // way between the stock and the truck.
    ASSERT_TRUE(RunUntil([&] { return dock->forklift->GetCurrentCaseNum() == 5; }, 30));
    OrderManager::Ins().RemoveOrderByOrderId(3, false);
    RunSeconds(20);
    EXPECT_FALSE(dock->currentTruck);
    EXPECT_EQ(dock->forklift->GetCurrentCaseNum(), 0);
    EXPECT_LT(glm::distance(dock->forklift->Owner().Position(), dock->forklift->startPos), 0.01f);
}

TEST_F(Forklifts, AVanWaitingOnAWarehouseFullOfOtherGoodsMakesWayAndComesBackForTheRest) {
    const auto dock = scene->orderTruckRoot;
    // Stands in with -1 while the dock serves no order, which matches none of the ids compared
    // below.
    const auto servedOrder = [&] { return dock->TarOrder ? dock->TarOrder->GetOrderId() : -1; };
    SetStock({3, 0, 0});
    AcceptOrder(OrderType::Ordinary, 3, Goods::Cut, 8);
    // Only three of the eight cases are in stock, so the order stops at 3 and the van waits for
    // five more.
    ASSERT_THAT(WatchDeliveries(3, 60), ElementsAre(0, 3));
    SetStock({0, 35, 0});
    const auto keeper = Player().GetManagerByManagerType(eManagerType::Warehouse, 1);
    keeper->SetAutoOrder(true);
    EvtDispatcher::Trigger(Events::UpdateAutoOrderStage);
    const int autoId = OrderManager::Ins().GetAutoOrders().at(0)->GetOrderId();

    // With room in the warehouse the goods may still come.
    RunSeconds(keeper->GetCurrentOrderGap() + 20);
    // With 35 of 36 places taken, a cut case could still be stored, so the van keeps its place and
    // the automatic order gets none of the fried cases.
    EXPECT_EQ(servedOrder(), 3);
    EXPECT_THAT(SavedStock(), ElementsAre(0, 35, 0));

    // The 36th case takes the last place and no cut case can come in any more. The dock must now
    // turn to the automatic order, which takes ten fried cases, from 36 down to 26.
    SetStock({0, 36, 0});
    EXPECT_TRUE(RunUntil([&] { return servedOrder() == autoId; }, 10));
    EXPECT_TRUE(RunUntil([] { return SavedStock()[1] == 26; }, 120));

    // Brings exactly the five cases that order 3 still lacks. Its amount must start from the 3 it
    // had before the van made way, and reach 8 in one trip.
    SetStock({5, 26, 0});
    EXPECT_THAT(WatchDeliveries(3, 180), ElementsAre(3, 8));
}

TEST_F(Forklifts, AnAutomaticOrderWaitingOnAWarehouseFullOfOtherGoodsGivesWayToOneForThem) {
    SetStock({1, 0, 0});
    const auto keeper = Player().GetManagerByManagerType(eManagerType::Warehouse, 1);
    keeper->SetAutoOrder(true);
    EvtDispatcher::Trigger(Events::UpdateAutoOrderStage);
    ASSERT_EQ(OrderManager::Ins().GetAutoOrders().at(0)->GetTarProp()->GetPropId(), Goods::Cut);

    SetStock({0, 36, 0});
    // Allows three order gaps for the cut order to give way and a fried one to follow, and a
    // minute for loading. Ten cases out of 36 leave 26.
    EXPECT_TRUE(RunUntil([] { return SavedStock()[1] == 26; }, 3 * keeper->GetCurrentOrderGap() + 60));
    EXPECT_EQ(OrderManager::Ins().GetAutoOrders().at(0)->GetTarProp()->GetPropId(), Goods::Fried);
}

TEST_F(Forklifts, OneAutomaticOrderAtATimeGivesWayToAFullWarehouseAndNotTheOneWithCasesOnBoard) {
    SetStock({5, 0, 0});
    OrderManager& manager = OrderManager::Ins();
    const auto keeper = Player().GetManagerByManagerType(eManagerType::Warehouse, 1);
    // Searches for the lowest level at which the manager runs two automatic orders at once. The
    // loop ends only if there is such a level.
    int lv = 1;
    while (keeper->GetAutoOrder(lv) < 2) ++lv;
    keeper->SetLv(lv);
    keeper->SetAutoOrder(true);
    for (int i = 0; i < 2; ++i) EvtDispatcher::Trigger(Events::UpdateAutoOrderStage);
    ASSERT_EQ(manager.GetAutoOrders().size(), 2u);
    const int loaded = manager.GetAutoOrders()[0]->GetOrderId();
    const int empty = manager.GetAutoOrders()[1]->GetOrderId();
    // Three cases on board mark the order that must stay. The other stands at zero and is the one
    // to give way when fried goods fill the warehouse.
    manager.SetOrderByOrderId(loaded, 3);
    SetStock({0, Player().GetWarehouseCapacity(), 0});

    // The other is still to start, and may ask for what is stored.
    RunSeconds(6);
    EXPECT_NE(FirstWith(manager.GetAutoOrders(), &OrderModel::GetOrderId, loaded), nullptr);
    EXPECT_NE(FirstWith(manager.GetAutoOrders(), &OrderModel::GetOrderId, empty), nullptr);
    RunSeconds(keeper->GetCurrentOrderGap() + 6);
    const auto left = manager.GetAutoOrders();
    ASSERT_NE(FirstWith(left, &OrderModel::GetOrderId, loaded), nullptr);
    EXPECT_EQ(FirstWith(left, &OrderModel::GetOrderId, loaded)->GetValue(), 3);
    EXPECT_EQ(FirstWith(left, &OrderModel::GetOrderId, empty), nullptr);
}

TEST_F(Forklifts, TheSupermarketsTutorialDeliveryKeepsALargerStockAndMakesUpAnEmptyOne) {
    const auto forklift = Find<SupermarketForkliftCom>("Dispatch/Supermarket/Forklift");
    SuperMarketModel& shop = *Player().SMModel();
    shop.GetForkliftModel()->Unlock();
    forklift->Init(shop.GetForkliftModel());
    // Two cases are ordered in both rounds. A stock of nine ends at seven, while an empty one is
    // made up for the delivery and ends at zero. The shop's count then shows both deliveries, 2 +
    // 2 = 4.
    for (const auto& [stock, left] : {std::pair(9, 7), std::pair(0, 0)}) {
        SetStock({stock, 0, 0});
        shop.SetOrderProps({PropModel::New(Goods::Cut, 2)});
        shop.SetInStockProps({PropModel::New(Goods::Cut, 2)});
        EvtDispatcher::Trigger(Events::AcceptSupermarketOrder);
        // Wanting nothing is not enough: the forklift must also be back at its start before the
        // next round sets new stock.
        EXPECT_TRUE(RunUntil([&] { return !forklift->Wanted() && forklift->InStarPos(); }, 120));
        EXPECT_THAT(SavedStock(), ElementsAre(left, 0, 0));
    }
    EXPECT_EQ(PropModel::Find(shop.GetCapacityProps(), Goods::Cut)->GetPropNumToInt(), 4);
}

TEST_F(Forklifts, TheYardsOrderIsFilledExactlyAsStockComesIn) {
    const auto forklift = Find<ConstructionForkliftCom>("Dispatch/Construction/Forklift");
    ConstructionManager& yard = ConstructionManager::Inst();
    while (!yard.IsUnlocked()) {
        yard.UnlockVillage();
        yard.CompleteUnlockStage();
    }
    // Two of the seven cases can be delivered now. The later stock of 20 must lose only the
    // missing five, which leaves 15.
    SetStock({0, 0, 2});
    AcceptOrder(OrderType::Village, 99, Goods::Packed, 7);
    EXPECT_EQ(WatchDeliveries(99, 90).back(), 2);

    SetStock({0, 0, 20});
    EXPECT_EQ(WatchDeliveries(99, 200).back(), 7);
    EXPECT_THAT(SavedStock(), ElementsAre(0, 0, 15));
    EXPECT_TRUE(forklift->InStarPos());
}

}  // namespace
