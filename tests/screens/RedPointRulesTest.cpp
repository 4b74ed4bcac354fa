/*
 * Checks when the red dots in the menus light, by bringing the player's state to just short of a
 * condition and then over it. Dots form a tree addressed by slash-separated paths, and a parent is
 * lit while something below it is. IsLit inspects the whole state again before it reads a node, so
 * a test needs no events or frames between a change and its check.
 */
#include "data/Const.h"
#include "data/DicStatic.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "framework/reddot/RedPointHandler.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"
#include "screens/RedPointManager.h"
#include "shop/model/ShopModel.h"
#include "support/game/NewGame.h"

namespace {

struct RedPointRules : NewGame {
    static void Pass(int step) { DataStatic::playerRecord->SetGuidePass(step); }
    static bool IsLit(const std::string& path) {
        RedPointManager::InspectAll();
        return RedPointHandler::IsNodeRed(path);
    }

    static constexpr int kFirstWasher = 0, kFirstSlicer = 2;
};

// The money equals the cost exactly and the tutorial is far enough, so the washer's level is the
// one condition still missing. Taking away a single coin afterwards puts the dot out.
TEST_F(RedPointRules, TheNextMachineLightsOnceItsForerunnerIsReadyAndItIsAffordable) {
    const auto slicer = Player().GetMachineById(kFirstSlicer);
    const std::string path = "MachineVechicles/Left/" + slicer->GetAssetName(false);
    Player().SetCurrentMoney(slicer->GetUnlockCost(), false);
    Pass(GuideId::TruckBought);
    EXPECT_FALSE(IsLit(path));

    Player().GetMachineById(kFirstWasher)->SetIncomLv(Const::UnlockMachineLv);
    EXPECT_TRUE(IsLit(path));
    Player().AddMoney(-1, false);
    EXPECT_FALSE(IsLit(path));
}

TEST_F(RedPointRules, ADotLitUnderAnOldNameGoesOut) {
    Player().SetCurrentMoney(1'000'000, false);
    EXPECT_FALSE(IsLit("MachineVechicles/Right")) << "the tutorial has not come this far";
    Pass(GuideId::TruckBought);
    ASSERT_TRUE(IsLit("MachineVechicles/Right"));

    // Renaming the rows changes the paths of the dots. A node left lit under its former name would
    // keep the parent lit although nothing can be afforded any more.
    for (const auto& row : DicStatic::m_forklifts) row->Name = "Common_Ok";
    Player().SetCurrentMoney(0, false);
    EXPECT_FALSE(IsLit("MachineVechicles"));
}

// Cards and coins are plentiful throughout, so the dot turns on the sales count alone, dark at one
// below the limit and lit at it, and then on the level, as a manager at the maximum has nothing
// left to buy.
TEST_F(RedPointRules, AManagerNeedsCardsCoinsAndAnIntroduction) {
    const auto manager = Player().GetManagerById(12);
    Pass(GuideId::OrdersLearnt);
    Player().SetOrderCoin(1'000'000, false);
    manager->SetUnusedCardNum(1000);
    DataStatic::playerRecord->SetSelledQuellanNum(Const::MaxSoldQuellanNum - 1);
    EXPECT_FALSE(IsLit("Manager"));

    DataStatic::playerRecord->SetSelledQuellanNum(Const::MaxSoldQuellanNum);
    EXPECT_TRUE(IsLit("Manager/Left/" + manager->GetName()));
    manager->SetLv(Const::MANAGER_MAX_LEVEL);
    EXPECT_FALSE(IsLit("Manager"));
}

TEST_F(RedPointRules, TheShopAndTheMapFollowWhatCanBeHad) {
    Pass(GuideId::FirstManager);
    EXPECT_TRUE(IsLit("Shop/FreeBox"));
    DataStatic::shop->AddWatchADFreeChestToday();
    DataStatic::shop->RecordLastWatchADFreeChestTime();
    EXPECT_FALSE(IsLit("Shop/FreeBox"));

    EXPECT_FALSE(IsLit("Map"));
    // Exactly the first price of chapter 1, which lights that chapter and leaves chapter 2 dark.
    Player().SetCurrentMoney(Player().GetChapterModelByIndex(1)->GetUnlockCostProps().front()->GetPropNum(), false);
    EXPECT_TRUE(IsLit("Map/Chapter1"));
    EXPECT_FALSE(IsLit("Map/Chapter2"));
}

}  // namespace
