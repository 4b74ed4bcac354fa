/*
 * Plays the order board on a new game with two machines unlocked, and checks what orders pay, how
 * long they wait and what outlasts a restart. A manual order goes from offer to acceptance, to
 * progress that reaches its target, to a claim or a cancel, and each step names the order by its
 * id. The results are read elsewhere: in the player's money and order coin, the record of finished
 * orders, the ledger, the events and the database on disk. The board and the player are shared
 * state, so the order of calls within a test matters.
 */
#include "app/App.h"
#include "data/Const.h"
#include "engine/core/Paths.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/orders/model/OrderManager.h"
#include "platform/desktop/SqliteTable.h"
#include "player/Ledger.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"
#include "save/ChapterInfo.h"
#include "save/ShopInfo.h"
#include "support/game/EventSpy.h"
#include "support/game/NewGame.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

class Orders : public NewGame {
protected:
    Orders() {
        for (const int machine : {0, 2}) Chapter().GetMachineModelById(machine)->UnLockMachine();
    }

    static OrderManager& Board() { return OrderManager::Ins(); }
    static ModelList<OrderModel> Offers() { return Board().GetManualOrders(false); }
    static ManagerModel& Keeper() { return *Player().GetManagerByManagerType(eManagerType::Warehouse, 1); }
    // Counts in the player's own list and not in the board's, so an automatic order that the board
    // has let go but the player still holds is noticed.
    static int StoredAutoOrders() {
        return static_cast<int>(AllWhere(Player().GetAllOrders(), &OrderModel::IsAuto).size());
    }

    static void SwitchAutoOrders(bool on) {
        Keeper().SetAutoOrder(on);
        EvtDispatcher::Trigger(Events::UpdateAutoOrderStage);
    }

    // Sets the progress to the order's own target number, which leaves the order ready to be
    // claimed. The pointer is returned so that the caller can still read the id and the rewards
    // after the board has changed its offers.
    static std::shared_ptr<OrderModel> DeliverFirstOffer(bool isDoubled = false) {
        const auto order = Offers().at(0);
        Board().AcceptOrderById(order->GetOrderId(), isDoubled);
        Board().SetOrderByOrderId(order->GetOrderId(), order->GetTarNum());
        return order;
    }
};

TEST_F(Orders, AnOldRecordWithoutATypeGetsOne) {
    const struct {
        int id;
        bool isAuto;
        OrderType type;
        const char* head;
    } cases[] = {{10, false, OrderType::Ordinary, "Order/order_blue_10"},
                 {11, false, OrderType::Senior, "Order/order_purple_01"},
                 {4, true, OrderType::Auto, "Order/order_blue_04"}};
    // Building the model works the type out and writes it back into the record it was given. Ids
    // 10 and 11 lie on either side of a border: 10 becomes Ordinary with picture blue_10, while 11
    // becomes Senior and its pictures count from 01 again. Id 4 is Auto because of its flag.
    for (const auto& c : cases) {
        const auto info = std::make_shared<OrderInfo>();
        info->orderId = c.id;
        info->IsAutoOrder = c.isAuto;
        EXPECT_EQ(OrderModel(info).GetHeadIconUrl(), c.head);
        EXPECT_EQ(info->OrderType, static_cast<int>(c.type));
    }
}

TEST_F(Orders, AnOfferSavedWithoutItsGoodIsDroppedAtTheStart) {
    ASSERT_EQ(Offers().size(), 3u);
    const int whole = Offers()[0]->GetOrderId();
    Offers()[1]->GetInfo()->TargetProp = nullptr;
    Player().Save();

    Restart();
    Board().ChangerChapter();
    const auto offers = Board().GetManualOrders(true);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0]->GetOrderId(), whole);
    for (const auto& offer : Player().GetAllOrders()) EXPECT_TRUE(offer->GetTarProp());
}

TEST_F(Orders, TheAcceptedOfferStandsAloneAndOutlastsARestart) {
    ASSERT_EQ(Offers().size(), 3u);
    const int id = Offers()[1]->GetOrderId();
    Board().AcceptOrderById(id, false);
    Board().SetOrderByOrderId(id, 1);

    Restart();
    Board().ChangerChapter();
    const auto orders = Board().GetManualOrders(true);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]->GetOrderId(), id);
    EXPECT_EQ(orders[0]->GetValue(), 1);
    EXPECT_EQ(orders[0]->GetStage(), OrderStage::Claimed);
}

TEST_F(Orders, AClaimPaysAsShownOrDoubledAndACancelPaysNothing) {
    // The number says how often the reward is paid: once for a plain claim, twice for a doubled
    // one, not at all for a cancel. A reward of 50 would add 50, 100 and 0.
    for (const int times : {1, 2, 0}) {
        const auto order = DeliverFirstOffer();
        const BigInt money = order->GetRVProp(0)->GetPropNum();
        ASSERT_GT(money, 0);
        const BigInt expectedMoney = Player().GetCurrentMoney() + money * times;
        const int expectedStars = Player().GetOrderCoin() + order->GetRVProp(1)->GetPropNumToInt() * times;

        const EventSpy finished(Events::FinishOrder);
        if (times > 0) {
            Board().CompleteOrderById(order->GetOrderId(), times == 2);
        } else {
            Board().RemoveOrderByOrderId(order->GetOrderId(), true);
        }
        EXPECT_EQ(Player().GetCurrentMoney(), expectedMoney) << times;
        EXPECT_EQ(Player().GetOrderCoin(), expectedStars) << times;
        EXPECT_EQ(finished.heard.size(), 1u);
        EXPECT_EQ(Offers().size(), 3u);
    }
    // Each of the three rounds raised FinishOrder once, but the record counts 2, as a cancelled
    // order is not a finished one.
    EXPECT_EQ(DataStatic::playerRecord->GetOrderFinishedNum(), 2);
}

// An order's money doubled for an advert, when it was accepted or when it is claimed, is a reward of its own kind.
TEST_F(Orders, TheLedgerTellsADoubledOrderFromOneThatPaysOnce) {
    const struct {
        bool acceptedDoubled, claimedDoubled;
        const char* source;
    } cases[] = {{false, false, "order"}, {true, false, "doubled order"}, {false, true, "doubled order"}};
    for (const auto& c : cases) {
        const auto order = DeliverFirstOffer(c.acceptedDoubled);
        std::vector<std::string> heard;
        // The listener writes into a vector that lives for one round only, so it has to be taken
        // off before the round ends. Other currencies are left out, as a claim pays order coin
        // too.
        Ledger::Listen(Unowned([&](const Ledger::Entry& entry) {
            if (entry.currency == CurrencyType::Money) heard.emplace_back(Ledger::Words(entry.source));
        }));
        Board().CompleteOrderById(order->GetOrderId(), c.claimedDoubled);
        Ledger::Listen(nullptr);
        EXPECT_THAT(heard, ElementsAre(c.source)) << c.acceptedDoubled << c.claimedDoubled;
    }
}

TEST_F(Orders, AClaimReachesTheDiskWholeAtTheEndOfItsFrame) {
    const auto onDisk = [] { return platform::SqliteTable::Read(Paths::Data() / "preferences.sqlite3"); };
    const int id = DeliverFirstOffer()->GetOrderId();
    const auto before = onDisk();
    // Posted to the loop, so the claim happens inside the frame that App::Step runs. Right after
    // the claim the disk must still hold the old state, and once the step returns it must hold the
    // new one.
    Loop::Post([&] {
        Board().CompleteOrderById(id, false);
        EXPECT_TRUE(onDisk() == before);
        // Never saved by itself, and after the claim's last save.
        DataStatic::GetShopInfo()->Coupons = 7;
    });
    App::Step(kTestFrameSeconds);
    EXPECT_FALSE(onDisk() == before);
    const int stars = Player().GetOrderCoin();

    Restart();
    EXPECT_EQ(Player().GetOrderCoin(), stars);
    EXPECT_EQ(FirstWith(Player().GetAllOrders(), &OrderModel::GetStage, OrderStage::Finish), nullptr);
    EXPECT_EQ(DataStatic::playerRecord->GetOrderFinishedNum(), 1);
    EXPECT_EQ(DataStatic::GetShopInfo()->Coupons, 7);
}

TEST_F(Orders, TheWaitGrowsWithTheClaimsAndNeverFallsBelowZero) {
    std::vector<int> waits;
    for (int claim = 0; claim < 12; ++claim) {
        Board().CompleteOrderById(DeliverFirstOffer()->GetOrderId(), false);
        waits.push_back(Offers()[0]->GetCD());
    }
    EXPECT_THAT(waits, ElementsAre(10, 10, 60, 60, 60, 60, 60, 60, 60, 60, 60, 120));

    // With the count back at 0 the wait would be the 10 seconds of a first claim again. The
    // manager's level 5 takes that much or more off, and the result must stop at 0.
    DataStatic::playerRecord->SetOrderFinishedNum(0);
    Player().GetManagerById(15)->SetLv(5);
    Board().CompleteOrderById(DeliverFirstOffer()->GetOrderId(), false);
    EXPECT_EQ(Offers()[0]->GetCD(), 0);
}

TEST_F(Orders, TheWaitRunsDownAndItsEndIsAnnounced) {
    // The board is made before the spy listens, so nothing it announces while it starts is counted
    // as a change.
    Board();
    const EventSpy changes(Events::UpdateOrderStage);
    RunSeconds(8);
    EXPECT_GT(Offers()[0]->GetCD(), 0);
    EXPECT_TRUE(changes.heard.empty());
    RunSeconds(5);
    EXPECT_EQ(Offers()[0]->GetCD(), 0);
    EXPECT_FALSE(changes.heard.empty());
}

TEST_F(Orders, AHalfFullWarehouseIsAskedForItsLargestStock) {
    Player().AddWarehouseProp(Const::Cutted, 6);
    Player().AddWarehouseProp(Const::Fried, 11);
    Board().RefreshManualOrder();
    const auto output = static_cast<float>(Player().GetProduceHighest()->GetPropNumToInt());
    EXPECT_EQ(Offers()[0]->GetTarProp()->GetPropId(), Const::Cutted);
    // An output of 10, for example, would allow anything from 2 + 8 = 10 to 3 + 12 = 15 pieces.
    EXPECT_THAT(Offers()[0]->GetTarNum(), AllOf(Ge(2 + 0.8f * output), Le(3 + 1.2f * output)));

    Player().AddWarehouseProp(Const::Fried, 12);
    Board().RefreshManualOrder();
    // The goods change after the offer was made, so the offer has to follow them: made for Fried,
    // it must now show the picture of Packed.
    Player().ChangeWareHouseProp(Const::Fried, Const::Packed);
    EXPECT_EQ(Offers()[2]->GetTarProp()->GetIconUrl(), PropModel(Const::Packed, 1).GetIconUrl());
    EXPECT_EQ(Offers()[2]->GetTarNum(), 12);
}

TEST_F(Orders, AnAutomaticOrderStartsAndIsClaimedByItself) {
    Player().AddWarehouseProp(Const::Cutted, 0);
    Player().AddWarehouseProp(Const::Fried, 25);
    Board();
    SwitchAutoOrders(true);
    SwitchAutoOrders(true);
    ASSERT_EQ(Board().GetAutoOrders().size(), 1u);
    const auto order = Board().GetAutoOrders()[0];
    EXPECT_EQ(order->GetTarProp()->GetPropId(), Const::Fried);
    EXPECT_EQ(order->GetTarNum(), 10);

    // Looks once just before the gap is over and once well after it. With a gap of 60 seconds that
    // would be at 59 and at 74.
    RunSeconds(Keeper().GetCurrentOrderGap() - 1);
    EXPECT_EQ(order->GetStage(), OrderStage::Unclaimed);
    RunSeconds(Keeper().GetCurrentOrderGap() / 4);
    EXPECT_EQ(order->GetStage(), OrderStage::Claimed);

    const BigInt expectedMoney = Player().GetCurrentMoney() + order->GetRVProp(0)->GetPropNum();
    // Reaching the target of 10 is enough for the reward to be paid, with no call to
    // CompleteOrderById, and an unclaimed order follows.
    Board().SetOrderByOrderId(order->GetOrderId(), 10);
    EXPECT_EQ(Player().GetCurrentMoney(), expectedMoney);
    EXPECT_EQ(Board().GetAutoOrders().at(0)->GetStage(), OrderStage::Unclaimed);
}

TEST_F(Orders, AWithdrawnAutomaticOrderLeavesTheChaptersListToo) {
    Board();
    SwitchAutoOrders(true);
    ASSERT_EQ(StoredAutoOrders(), 1);
    SwitchAutoOrders(false);
    EXPECT_EQ(StoredAutoOrders(), 0);

    SwitchAutoOrders(true);
    // Only the flag is cleared here and no event is sent, so the change of chapter has to withdraw
    // the order by itself.
    Keeper().SetAutoOrder(false);
    Board().ChangerChapter();
    EXPECT_EQ(StoredAutoOrders(), 0);
}

TEST_F(Orders, AFinishedYardBringsOrdersForMaterial) {
    EXPECT_EQ(Board().GetVillageOrder(), nullptr);
    ConstructionManager& yard = ConstructionManager::Inst();
    for (int stage = 0; stage < Const::VillageMaxStage; ++stage) {
        yard.UnlockVillage();
        yard.CompleteUnlockStage();
    }

    Board().RefreshManualOrder();
    EXPECT_TRUE(Offers()[0]->PaysMaterial() && Offers()[1]->PaysMaterial());
    GuideManager::Ins().PassGuide();
    // One refresh could meet the rule by luck, so twenty are checked. Each set holds one order for
    // material, or none and then a chest in the third place.
    for (int set = 0; set < 20; ++set) {
        Board().RefreshManualOrder();
        const auto forMaterial = AllWhere(Offers(), &OrderModel::PaysMaterial).size();
        EXPECT_TRUE(forMaterial == 1 || (forMaterial == 0 && Offers()[2]->PaysChest()));
    }

    const int expectedStarch = yard.GetStock(Const::Starch) + Board().GetVillageOrder()->GetTarNum();
    Board().CompleteOrderById(Const::VilageOrderId, false);
    EXPECT_EQ(yard.GetStock(Const::Starch), expectedStarch);
    EXPECT_EQ(Board().GetVillageOrder()->GetCD(), 30);
}

}  // namespace
