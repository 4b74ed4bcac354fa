/*
 * Puts each saved counter at the largest int, stores the game, restarts it and counts once more,
 * expecting the value to stay where it is. An overflow would turn the counter negative or make the
 * next start refuse the save. The cases are rows of a table, each with a step to set up, one to
 * count on and one to read, and a single loop runs them in turn on one game. State left by a row
 * is therefore still there for the rows after it.
 */
#include <functional>
#include <limits>

#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/construction/model/ConstructionOrderModel.h"
#include "features/orders/model/OrderManager.h"
#include "features/supermarket/model/SupermarketManager.h"
#include "features/village/model/VillageHouseModel.h"
#include "framework/services/Mgr.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"
#include "save/GameSaveManager.h"
#include "save/PlayerInfo.h"
#include "save/PlayerRecordInfo.h"
#include "save/ShopInfo.h"
#include "save/TutorialInfo.h"
#include "shop/model/DiamondCollectionModel.h"
#include "shop/model/ShopModel.h"
#include "support/game/NewGame.h"

namespace {

// The same number as the 2147483647 written inside the text counters below.
constexpr int kTop = std::numeric_limits<int>::max();
constexpr int kFirstHouse = 1;
constexpr int kFirstManager = 0;
// The prop that adds to the unused cards of manager 0; its row adds one and reads that manager.
constexpr int kFirstManagersCard = 30;
// The prop that adds experience to house 1, and so has to match the house constant above.
constexpr int kHouseExperience = 136;

// Gives the rows short ways to the live records. They return references into the current records,
// so they are called again after a restart and not kept across it.
class SavedCounters : public NewGame {
protected:
    static PlayerRecordInfo& History() { return *DataStatic::GetRecordInfo(); }
    static ShopInfo& ShopRecord() { return *DataStatic::GetShopInfo(); }
    static ConstructionManager& Yard() { return ConstructionManager::Inst(); }
    // Written as text because the records keep their dates that way.
    static std::string Yesterday() { return Clock::Now().AddDays(-1).ToString(); }

    /// As a save that holds them comes back at the next start.
    static void StoreAndRestart() {
        // Takes the records as they are in memory, so values written straight into them reach the
        // store before the restart reads it back.
        Mgr::saveMgr->Save(DataStatic::GetPlayerInfo(), DataStatic::GetTutorialInfo(), DataStatic::GetRecordInfo(),
                           DataStatic::GetShopInfo());
        Restart();
    }

    static int AcceptAYardOrder() {
        // Each stage of the village is opened and completed before an order is taken, so the yard
        // has orders to offer.
        for (int stage = 0; stage < Const::VillageMaxStage; ++stage) {
            Yard().UnlockVillage();
            Yard().CompleteUnlockStage();
        }
        // Throws when fewer than two orders are on offer, and the loop below reports that under
        // the row's name.
        Yard().AcceptOrder(Yard().GetAllOrders().at(1)->GetOrderId());
        return Yard().GetAcceptOrder()->GetOrderId();
    }

    /// The count in a "key_count," text.
    static int CountIn(const std::string& text, const std::string& key) {
        const auto at = text.find(key + "_");
        // The number starts after the key and its underscore and stops at the first character that
        // is no digit: "gems_2147483647_;" is read from position 5 and gives 2147483647. A missing
        // key gives -1, which no row expects. A count past the int range makes stoi throw, and the
        // row fails with that message.
        return at == std::string::npos ? -1 : std::stoi(text.substr(at + key.size() + 1));
    }
};

/// Each counter is at the top of its range when the save comes back, and counts once more.
struct Counter {
    const char* name;
    // Runs before the save and the restart, so what it sets must survive a load.
    std::function<void()> setUp;
    // Runs on the restarted game and goes through the same calls as play does.
    std::function<void()> countOn;
    // Reads the live value after the count, so it looks the record up again instead of holding one
    // from before the restart.
    std::function<int()> count;
};

TEST_F(SavedCounters, StayAtTheTopInsteadOfGoingRound) {
    // Done once for the whole table, so the rows run on a game whose guide is over.
    GuideManager::Ins().PassGuide();
    const std::vector<Counter> counters = {
        {"rewarded adverts", [] { History().rewardVideoWatchedNum = History().watchVideoNumToday = kTop; },
         [] { DataStatic::playerRecord->RecordWatchRewardAD(); }, [] { return History().rewardVideoWatchedNum; }},
        {"rewarded adverts in a run",
         [] {
             History().watchVideoNumToday = kTop;
             // The run goes on only when the last advert is recent enough. Without this date the
             // count could start again at 1 and the top would not be tested.
             History().lastWatchADTime = Yesterday();
         },
         [] { DataStatic::playerRecord->RecordWatchRewardAD(); }, [] { return History().watchVideoNumToday; }},
        {"chests opened today",
         [] {
             History().openChestToday = kTop;
             // Today's date keeps the daily count alive; with an older one the next chest would
             // restart it.
             History().lastOpenChestTime = Clock::Now().ToString();
         },
         [] { DataStatic::playerRecord->RecordOpenChest_Daily(); }, [] { return History().openChestToday; }},
        {"days signed in",
         [] {
             History().signupDays = kTop;
             // A second sign-in on the same day is not counted, so the last one has to lie on an
             // earlier day.
             History().lastSignupDate = Yesterday();
         },
         [] { DataStatic::playerRecord->Signup(); }, [] { return History().signupDays; }},
        {"purchases of a product", [] { ShopRecord().BuyProduct = "gems_2147483647_;"; },
         [] { DataStatic::shop->UpdateBuyProductInfo("gems"); },
         [] { return CountIn(ShopRecord().BuyProduct, "gems"); }},
        {"purchases of a product, for the reports", [] { History().iapTimes = "gems_2147483647,"; },
         [] { DataStatic::playerRecord->AddIapTimes("gems"); }, [] { return CountIn(History().iapTimes, "gems"); }},
        {"free chests by advert today", [] { ShopRecord().watchADFreeChestToday = kTop; },
         [] { DataStatic::shop->AddWatchADFreeChestToday(); }, [] { return ShopRecord().watchADFreeChestToday; }},
        {"free gems by advert today", [] { ShopRecord().watchADFreeGemToday = kTop; },
         [] { DataStatic::shop->AddWatchADFreeGemToday(); }, [] { return ShopRecord().watchADFreeGemToday; }},
        {"free spins today", [] { DataStatic::GetPlayerInfo()->supermarketInfo->freeSlotToday = kTop; },
         [] { SupermarketManager::Inst().AddUsedFreeSlotToday(); },
         [] { return DataStatic::GetPlayerInfo()->supermarketInfo->freeSlotToday; }},
        {"gems spent into the piggy bank",
         [] { DataStatic::GetPlayerInfo()->diamondCollectionInfo->DiamondCost = kTop; },
         [] { Player().DCModel()->AddDiamondCost(10); },
         [] { return DataStatic::GetPlayerInfo()->diamondCollectionInfo->DiamondCost; }},
        {"gems earned into the piggy bank",
         [] { DataStatic::GetPlayerInfo()->diamondCollectionInfo->MachineReward = kTop; },
         [] { Player().DCModel()->AddMachineReward(1); },
         [] { return DataStatic::GetPlayerInfo()->diamondCollectionInfo->MachineReward; }},
        {"orders finished",
         [] {
             History().orderFinishedNum = kTop;
             // The machines are unlocked in the set-up so that they are already in the save when
             // the orders are asked for after the restart.
             for (const int machine : {0, 2}) Chapter().GetMachineModelById(machine)->UnLockMachine();
         },
         [] {
             const auto order = OrderManager::Ins().GetManualOrders(false).at(0);
             OrderManager::Ins().AcceptOrderById(order->GetOrderId(), false);
             // Fills the order to its target, as completing it is what raises the count.
             OrderManager::Ins().SetOrderByOrderId(order->GetOrderId(), order->GetTarNum());
             OrderManager::Ins().CompleteOrderById(order->GetOrderId(), false);
         },
         [] { return History().orderFinishedNum; }},
        {"yard orders claimed",
         [] {
             AcceptAYardOrder();
             // Set after the order is accepted and before it is claimed, so the claim is the step
             // that meets the top.
             DataStatic::GetPlayerInfo()->ConstructionInfo->ConstructionOrderNum = kTop;
         },
         [] { Yard().ClaimOrder(Yard().GetAcceptOrder()->GetOrderId()); }, [] { return Yard().GetCompOrderNum(); }},
        // Set in play, as a start refuses a stage beyond the last.
        {"the stage that the yard order builds to", [] { AcceptAYardOrder(); },
         [] { Yard().GetAcceptOrder()->GetInfo()->Stage = kTop; },
         [] {
             const int target = Yard().GetMaxTarStage(Yard().GetAcceptOrder()->GetOrderId());
             // The target is read first, then the stage goes back to 0, because the next row
             // stores this same game and a start would refuse the stage.
             Yard().GetAcceptOrder()->GetInfo()->Stage = 0;
             return target;
         }},
        {"cards of a manager", [] { Player().GetManagerById(kFirstManager)->SetUnusedCardNum(kTop); },
         [] { Player().AddProp(PropModel::New(kFirstManagersCard, 1), false); },
         [] { return Player().GetManagerById(kFirstManager)->GetUnusedCardNum(); }},
        {"cards spent on a manager",
         [] {
             Player().GetManagerById(kFirstManager)->SetUsedCardNum(kTop);
             // Levelling up moves cards from unused to used, so there must be unused ones to spend
             // or the used count would not be touched.
             Player().GetManagerById(kFirstManager)->SetUnusedCardNum(1000);
         },
         [] {
             // A thousand million of each currency, so that the price does not stop the level-up.
             for (const int currency : {1, 2, 3}) Player().AddProp(PropModel::New(currency, 1'000'000'000), false);
             Player().ManagerLevelUp(kFirstManager);
         },
         [] { return Player().GetManagerById(kFirstManager)->GetusedCardNum(); }},
        {"experience of a house", [] { Player().GetVillageHouseById(kFirstHouse)->SetExp(kTop); },
         [] { Player().AddProp(PropModel::New(kHouseExperience, 5), false); },
         [] { return Player().GetVillageHouseById(kFirstHouse)->GetExp(); }},
    };
    for (const Counter& counter : counters) {
        // Caught row by row: a row that throws fails under its own name and the rows after it
        // still run.
        try {
            counter.setUp();
            // The restart also shows that a save with a counter at the top is accepted.
            StoreAndRestart();
            counter.countOn();
            EXPECT_EQ(counter.count(), kTop) << counter.name;
        } catch (const std::exception& failure) {
            ADD_FAILURE() << counter.name << ": " << failure.what();
        }
    }
}

}  // namespace
