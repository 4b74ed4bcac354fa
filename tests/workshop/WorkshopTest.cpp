/*
 * Checks the workshop from its building time through its offers, purchases and boxes to the
 * bonuses its items give. Most tests fix the draw by setting the rows' probabilities, open the
 * workshop, buy through the manager, and read levels and offers from the player's model. Time
 * passes in two ways: Away() moves only the calendar, and then Restart() or a short run of frames
 * lets the game notice it. The rows are shared with the models, so probabilities, costs and top
 * levels must be written before the step that uses them, and they stay changed over a restart.
 */
#include <set>

#include "data/Const.h"
#include "data/DicStatic.h"
#include "data/RedPointEvent.h"
#include "engine/scene/Template.h"
#include "features/workshop/model/WorkShopModel.h"
#include "features/workshop/model/WorkshopManager.h"
#include "features/workshop/panels/RandomBoxPanel.h"
#include "features/workshop/panels/WorkShopBuildPanel.h"
#include "features/workshop/panels/WorkShopNode.h"
#include "features/workshop/panels/WorkShopPanel.h"
#include "framework/reddot/RedPointHandler.h"
#include "framework/ui/IUIManager.h"
#include "progression/model/GuideManager.h"
#include "save/PlayerInfo.h"
#include "support/game/NewGame.h"

using namespace testing;

namespace {

constexpr int kWasherGadget = 1;
constexpr int kFryerGadget = 3;
constexpr int kTyre = 5;
constexpr int kHorseshoe = 11;
constexpr int kHat = 12;
constexpr int kGemPouch = 19;
constexpr int kSkin = 22;
constexpr int kBox = 24;

class Workshop : public NewGame {
protected:
    // The base class has already started the game here, so the guides are passed on a living
    // player. Tests that need the tutorial use FirstWorkshop instead.
    Workshop() { GuideManager::Ins().PassGuide(GuideId::Everything); }

    static WorkshopManager& Manager() { return WorkshopManager::Inst(); }
    static WorkShopModel& Model() { return *Player().WSModel(); }
    static WorkShopItemData& Row(int id) { return *DicStatic::GetWorkShopItemDataById(id); }
    // The player must already have the item: FirstWith() gives null for an unknown id, and the
    // result is used unchecked.
    static int Level(int id) { return FirstWith(Model().GetWorkShopItems(), &WorkShopItemModel::GetId, id)->GetLv(); }

    // Writes every row, so a second call replaces the first choice instead of adding to it. All
    // the chosen items are equally likely.
    static void OnlyDraw(const std::set<int>& ids) {
        for (const auto& row : DicStatic::GetWorkShopItemData()) row->Probability = ids.contains(row->Id) ? 1 : 0;
    }
    // The probabilities come first because unlocking draws the offers.
    static void OpenWith(const std::set<int>& ids) {
        OnlyDraw(ids);
        Manager().UnlockWorkShop();
    }
    static std::vector<int> Offers() {
        std::vector<int> ids;
        for (const WorkItemPtr& offer : Model().GetShowWorkShopItems()) ids.push_back(offer->GetId());
        return ids;
    }
};

using FirstWorkshop = NewGame;

TEST_F(FirstWorkshop, OffersTheTutorialsBoxForNothing) {
    Player().WSModel()->Unlocked();
    const WorkItemList offers = Player().WSModel()->GetShowWorkShopItems();
    ASSERT_EQ(offers.size(), 4u);
    EXPECT_EQ(offers[0]->GetId(), kBox);
    // The discount is a factor on the price, so 1, as on the second offer, means the full price.
    EXPECT_EQ(offers[0]->GetUpgradeCost(1, offers[0]->GetDiscount()).GetRes(eRes::ConstructionPoints), 0);
    EXPECT_EQ(offers[1]->GetDiscount(), 1);
}

TEST_F(Workshop, ABuildThatEndsWhileTheGameIsClosedOpensWithOffersAndCannotStartAgain) {
    Manager().StartUnlock();
    // Ten seconds short of the end, so the first restart must still find the build running. The
    // second step reaches the end exactly.
    Away(Const::UnlockWorkShopTime - 10);
    Restart();
    EXPECT_EQ(Model().Stage(), MachineStage::Unlocking);

    Away(10);
    Restart();
    const std::vector<int> offers = Offers();
    EXPECT_EQ(offers.size(), 4u);
    // Frames that run after the opening must not draw the offers again.
    RunSeconds(3);
    EXPECT_EQ(Offers(), offers);
    Manager().StartUnlock();
    EXPECT_EQ(Model().Stage(), MachineStage::Unlock);
}

TEST_F(Workshop, ABuildPanelThatSeesTheBuildEndElsewhereMakesWayForTheWorkshop) {
    Manager().StartUnlock();
    Mgr::uiMgr->Add<WorkShopBuildPanel>();
    Away(Const::UnlockWorkShopTime);
    const BigInt money = Player().GetCurrentMoney();
    // As the building in the scene asks.
    Model().GetUnlockCompleteTime();
    // A little over a second, so that work done once a second gets its turn.
    RunSeconds(1.1f);
    EXPECT_EQ(Mgr::uiMgr->Get<WorkShopBuildPanel>(), nullptr);
    EXPECT_NE(Mgr::uiMgr->Get<WorkShopPanel>(), nullptr);
    // The panel must not charge the player for a build that ended by itself.
    EXPECT_EQ(Player().GetCurrentMoney(), money);
    EXPECT_EQ(Model().Stage(), MachineStage::Unlock);
}

TEST_F(Workshop, ARefreshKeepsWhatIsBeingBuiltAndBringsOneBargain) {
    // The entry at index 1 is the time of the first level. At twice the refresh time, the tyre is
    // still being built when the offers change.
    Row(kTyre).CostTime = {0, 2 * Const::WorkShopRefreshTime};
    OpenWith({kTyre, kHorseshoe});
    Manager().BuyItem(kTyre);

    // The fryer's gadget waits for a fryer, and the horseshoe was not bought.
    OnlyDraw({kTyre, kHat, kGemPouch, kFryerGadget});
    Away(Const::WorkShopRefreshTime);
    RunSeconds(1.1f);
    EXPECT_THAT(Offers(), UnorderedElementsAre(kTyre, kHat, kGemPouch));
    // The kept tyre is not the bargain: one of the new offers is at half price and the other at
    // full price.
    EXPECT_EQ(Model().GetShowWorkShopItems().at(1)->GetDiscount(), 0.5f);
    EXPECT_EQ(Model().GetShowWorkShopItems().at(2)->GetDiscount(), 1);

    // With every probability at 0 a refresh has nothing to draw from.
    OnlyDraw({});
    Manager().RefreshWSItems();
    EXPECT_EQ(Manager().GetRefreshhTime(), 0);
}

TEST_F(Workshop, PricesRepeatTheLastLevelAndRoundDiscountsDown) {
    Row(kTyre).Cost = {"15_0", "15_301"};
    OpenWith({kTyre});
    // Level 7 lies past the two costs, so the last one, 301, holds. Half of it is 150.5, which
    // becomes 150.
    EXPECT_EQ(Model().FindOffer(kTyre)->GetUpgradeCost(7, 0.5f).GetRes(eRes::ConstructionPoints), 150);
}

TEST_F(Workshop, AFinishedBuildRaisesTheIncomeOnceAcrossRestarts) {
    // The money is filled up before each upgrade so that none fails for its cost. The income has
    // to grow first for a quarter more to show: in whole numbers 1 * 5 / 4 is still 1.
    for (int level = 0; level < 20; ++level) {
        Player().SetCurrentMoney(1'000'000'000, false);
        Player().UpgradeMachineInCome(0);
    }
    // Taken before the workshop opens, so it holds no gadget bonus.
    const BigInt plain = Player().GetMachineIncomeIncludeManagerByMachineID(0);
    OpenWith({kWasherGadget});
    Manager().BuyItem(kWasherGadget);
    Restart();
    EXPECT_GT(Model().FindOffer(kWasherGadget)->GetRemainingTime(), 0);
    EXPECT_EQ(Level(kWasherGadget), 0);

    Away(Row(kWasherGadget).CostTime.at(1));
    // -1 says that the time has run out, whereas a build still going gives a number above 0.
    EXPECT_EQ(Model().FindOffer(kWasherGadget)->GetRemainingTime(), -1);
    Restart();
    EXPECT_EQ(Level(kWasherGadget), 1);
    EXPECT_THAT(Offers(), IsEmpty());
    // A quarter more, once. Counted twice it would be 25 / 16 of the plain income.
    EXPECT_EQ(Player().GetMachineIncomeIncludeManagerByMachineID(0), plain * 5 / 4);
}

TEST_F(Workshop, ABuildThatARefreshCollectsGivesItsBonus) {
    OpenWith({kTyre, kHat});
    Manager().BuyItem(kTyre);
    Away(Row(kTyre).CostTime.at(1));
    Restart();
    // The restart has left the finished build uncollected, so the bonus below can only come from
    // the refresh.
    ASSERT_EQ(Level(kTyre), 0);
    Manager().RefreshWSItems();
    EXPECT_GT(Manager().GetAdditionByType(AdditionType::ForkliftSpeed), 1);
}

TEST_F(Workshop, AWithdrawnOfferStaysAwayAfterARestart) {
    OpenWith({kSkin, kHat});
    // Given directly and not bought, and still the skin's offer has to go.
    Manager().AddItem(kSkin);
    Player().Save();
    Restart();
    EXPECT_THAT(Offers(), ElementsAre(kHat));
}

/// A box may raise to its top the item of an offer that is being built. The offer is withdrawn, its record stays with
/// the offers, and a refresh brings four more: the save holds one offer more than is shown, and must still start.
TEST_F(Workshop, AnOfferWithdrawnWhileItIsBuiltLeavesASaveThatStarts) {
    // Ten refresh times, so the tyre's build outlasts the refresh below.
    Row(kTyre).CostTime = {0, 10 * Const::WorkShopRefreshTime};
    // One tyre out of the box is then enough to reach the top while the bought one is still being
    // built.
    Row(kTyre).MaxLv = 1;
    OpenWith({kBox, kTyre, kHat, kHorseshoe});
    Player().SetConstructionPoints(1000, false);
    Manager().BuyItem(kTyre);
    // Leaves the box nothing but the tyre to give.
    OnlyDraw({kTyre});
    Manager().BuyItem(kBox);
    ASSERT_EQ(Level(kTyre), 1);
    EXPECT_THAT(Offers(), UnorderedElementsAre(kHat, kHorseshoe));

    // The tyre is left out, so the four offers shown after the refresh are all of other items.
    OnlyDraw({kBox, kHat, kHorseshoe, kGemPouch, kWasherGadget});
    Away(Const::WorkShopRefreshTime);
    RunSeconds(1.1f);
    const std::vector<int> offers = Offers();
    ASSERT_EQ(offers.size(), 4u);
    Player().Save();
    Restart();
    EXPECT_THAT(Offers(), UnorderedElementsAreArray(offers));
    EXPECT_EQ(Level(kTyre), 1);
}

TEST_F(Workshop, CollectingABuildNeverLowersALevel) {
    OpenWith({kTyre});
    Manager().BuyItem(kTyre);
    // The two additions overtake the build that was begun before them. Collecting it must neither
    // set the level back to 1 nor raise it to 3.
    Manager().AddItem(kTyre);
    Manager().AddItem(kTyre);
    Manager().SkilUpgrade(kTyre);
    Manager().CheckItem();
    EXPECT_EQ(Level(kTyre), 2);
    EXPECT_THAT(Offers(), IsEmpty());
}

TEST_F(Workshop, BonusesAddUpWhetherOrNotItIsBuilt) {
    EXPECT_EQ(Manager().GetAdditionByType(AdditionType::OrderMoney), 1);
    EXPECT_EQ(Manager().GetAdditionByType(eMachineType::Wash), 1);
    // The items go straight to the player while the workshop is still unbuilt, and the manager
    // then takes them in through Init(). The hat is given twice and counts for both.
    for (const int id : {kHorseshoe, kHat, kHat}) Player().AddWorkItem(id);
    Manager().Init();
    // This sum starts from 0, unlike the two factors above, which are 1 when nothing adds to them.
    // The tolerance allows for float arithmetic.
    EXPECT_NEAR(Manager().GetAdditionByType(AdditionType::Money), 0.15f, 0.003f);
}

TEST_F(Workshop, APouchPaysAtOnceAndIsGone) {
    OpenWith({kGemPouch});
    const int gems = Player().GetGem();
    Manager().BuyItem(kGemPouch);
    Restart();
    // The second purchase, after a restart, finds no offer, so the gems rise by 20 and not by 40.
    Manager().BuyItem(kGemPouch);
    EXPECT_EQ(Player().GetGem(), gems + 20);
    EXPECT_EQ(FirstWith(Model().GetWorkShopItems(), &WorkShopItemModel::GetId, kGemPouch), nullptr);
}

TEST_F(Workshop, ABoxAvoidsWhatIsOnOfferAndMayHoldASkin) {
    OpenWith({kBox, kTyre});
    // By weight alone the tyre would win almost every time. It is on offer, though, so the box has
    // to give the skin.
    Row(kTyre).Probability = 1'000'000;
    Row(kSkin).Probability = 1;
    Manager().BuyItem(kBox);
    EXPECT_TRUE(RedPointHandler::IsNodeRed(RedPointEvent::WSItemRedPath));

    // Skins are not in the strip of the box, which stops on the skin all the same.
    const auto box = Mgr::uiMgr->Get<RandomBoxPanel>();
    ASSERT_NE(box, nullptr);
    box->m_panel->SpinBtn->onClick();
    // Enough time for the strip to stop and the title to show the prize.
    RunSeconds(10);
    EXPECT_EQ(box->m_panel->Title->GetText(),
              FirstWith(Model().GetWorkShopItems(), &WorkShopItemModel::GetId, kSkin)->GetLocalizationName());
    // The skin is the only new item, so looking at it clears the red point.
    Model().ClearItemNew(kSkin);
    EXPECT_FALSE(RedPointHandler::IsNodeRed(RedPointEvent::WSItemRedPath));

    Restart();
    EXPECT_EQ(Level(kSkin), 1);
    EXPECT_THAT(Offers(), ElementsAre(kTyre));
}

TEST_F(Workshop, ABoxTakesAnOfferedItemAsALastResortAndOtherwiseStaysShut) {
    OpenWith({kBox, kTyre});
    // The tyre is the only other item with a chance, and taking that away leaves the box without a
    // prize.
    Row(kTyre).Probability = 0;
    EXPECT_FALSE(Manager().CanOpenBox());
    // Its buy button takes nothing for it.
    Player().SetConstructionPoints(1000, false);
    // Builds the real row, so that the presses go through its buttons and not directly to the
    // manager.
    const auto row = EmbedRow<WorkShopNode>(Template::Get("WorkShopNode").Instantiate(Mgr::uiMgr->GetUIRoot()));
    row->UpdateView(0, Model().FindOffer(kBox));
    row->m_panel->DiscountBtn->onClick();
    row->m_panel->UpgradeBtn->onClick();
    EXPECT_EQ(Player().GetConstructionPoints(), 1000);
    EXPECT_NE(Model().FindOffer(kBox), nullptr);
    EXPECT_EQ(Mgr::uiMgr->Get<RandomBoxPanel>(), nullptr);

    // Now the offered tyre is the only thing that can be drawn, so the box gives it. At a top
    // level of 1 that also ends the tyre's own offer.
    Row(kTyre).Probability = 1;
    Row(kTyre).MaxLv = 1;
    Manager().BuyItem(kBox);
    EXPECT_EQ(Level(kTyre), 1);
    EXPECT_THAT(Offers(), IsEmpty()) << "an item at its highest level is no longer for sale";
}

}  // namespace
