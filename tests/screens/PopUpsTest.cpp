/*
 * Drives three kinds of pop-up through a running game: the reveal of granted props, short text
 * hints, and the panel that pays for time away. The fixtures build on NewGame, set the player's
 * state directly, press buttons through their handlers, and then compare the panel's text with the
 * player's balances. Game time moves only when a test runs frames or seconds, so a wait between
 * two taps is part of what is checked. The offline tests open the panel by hand for the factory,
 * while the village ones also reach it through the offline counter after a simulated absence.
 */
#include <regex>

#include "data/Const.h"
#include "data/DicStatic.h"
#include "engine/core/Paths.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSpace.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "factory/scene/OfflineTimeCounter.h"
#include "features/village/model/VillageHouseModel.h"
#include "features/workshop/model/WorkshopManager.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/StringUtils.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"
#include "progression/model/RotationActivityManager.h"
#include "screens/offline/OfflinePanel.h"
#include "screens/popups/GetPropsPanel.h"
#include "screens/popups/PromptPopPanel.h"
#include "shop/model/ShopModel.h"
#include "shop/panels/ShopPanel.h"
#include "support/game/NewGame.h"

namespace {

using testing::ElementsAre;

struct Reveal : NewGame {
    // Looks the panel up anew on every call, so it yields null once the reveal has closed; tests
    // use that to see the closing, and Tap needs an open reveal.
    static std::shared_ptr<GetPropsPanel> Panel() { return Mgr::uiMgr->Get<GetPropsPanel>(); }
    static void Tap() { Panel()->m_panel->Btn->OnPointerClick({}); }
    static PropPtr Gems(int amount) { return PropModel::New(Const::Gem, amount); }
    // Leaves a mark in done when a reveal finishes, so the vector shows which callbacks ran, how
    // often and in what order.
    Action Note(int mark) {
        return Unowned([this, mark] { done.push_back(mark); });
    }

    std::vector<int> done;
};

// The gems arrive on opening, 5 + 7 = 12, before any tap. The first tap comes while the first prop
// is still appearing and is ignored, so the text stays "+ 5". After a second, one tap moves on to
// "+ 7" and the next, with no wait between them, closes the panel and runs the callback once.
TEST_F(Reveal, GrantsAtOnceAndTakesNoTapUntilTheFirstPropStands) {
    const int gems = Player().GetGem();
    GetPropsPanel::OpenUI({Gems(5), Gems(7)}, false, "", Note(1));
    EXPECT_EQ(Player().GetGem(), gems + 12);
    Tap();
    EXPECT_EQ(Panel()->m_panel->numTxt->GetText(), "+ 5");

    RunSeconds(1);
    Tap();
    EXPECT_EQ(Panel()->m_panel->numTxt->GetText(), "+ 7");
    Tap();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_THAT(done, ElementsAre(1));
}

// The workshop's loupe raises gem grants by a tenth, and a prop's multiplier raises it again: the reveal read "+ 100"
// while 110 arrived.
TEST_F(Reveal, ShowsWhatArrivesWithTheBonusesAndTheMultiplier) {
    constexpr int kLoupe = 16;
    WorkshopManager::Inst().AddItem(kLoupe);
    const auto doubled = PropModel::New(Const::Gem, 25);
    doubled->SetMultiple(2);
    for (const PropPtr& prop : {Gems(100), doubled, PropModel::New(Const::Star, 30), PropModel::New(Const::Money, 500),
                                PropModel::New(Const::ConstructionPoints, 25)}) {
        SCOPED_TRACE(prop->GetPropId());
        // The expected text comes from the change in the balance and not from the amount asked
        // for, so the same check serves currencies with and without a bonus.
        const BigInt before = Player().GetCurrencyByPropModel(prop);
        GetPropsPanel::OpenUI({prop}, false, "");
        const BigInt arrived = Player().GetCurrencyByPropModel(prop) - before;
        EXPECT_EQ(Panel()->m_panel->numTxt->GetText(), "+ " + StringUtils::GetNumStr(arrived));
        RunSeconds(1);
        Tap();
    }
    // The loop would also pass if no bonus applied at all. Nominally the gems come to 100 + 25 × 2
    // = 150, and with the loupe's tenth to 110 + 55 = 165, so the bound of 160 lies between the
    // two.
    EXPECT_GT(Player().GetGem(), 160);
}

// The second opening takes over the panel with its two props, so two taps finish it; a tap handler
// registered once per opening would finish it on the first. The callback of the replaced reveal is
// still owed and runs at the end, before the later one.
TEST_F(Reveal, ASecondOpeningKeepsWhatTheFirstOwesAndStillStepsOnceATap) {
    GetPropsPanel::OpenUI({Gems(1)}, true, "", Note(1));
    GetPropsPanel::OpenUI({Gems(2), Gems(3)}, true, "", Note(2));
    RunSeconds(1);
    Tap();
    EXPECT_THAT(done, ElementsAre());
    Tap();
    EXPECT_THAT(done, ElementsAre(1, 2));
}

// The callback opens a new reveal while the old one is ending. The closing must not take the new
// one down with it, hence the check that a panel still exists before the second round of taps.
TEST_F(Reveal, OneThatEndsByOpeningAnotherShowsThatToo) {
    GetPropsPanel::OpenUI({Gems(1)}, true, "", Unowned([&] { GetPropsPanel::OpenUI({Gems(2)}, true, "", Note(2)); }));
    RunSeconds(1);
    Tap();
    ASSERT_NE(Panel(), nullptr);
    RunSeconds(1);
    Tap();
    EXPECT_THAT(done, ElementsAre(2));
}

// A card that a reveal shows names the bonus its manager pays, and before the hire that is none: the level-0 figure
// that his skill holds ("X1.5") is paid to no one, and the hire brings another.
TEST_F(Reveal, AManagersCardShowsNoBonusBeforeTheHire) {
    constexpr int kJohnsCard = 30;
    // Finds the badge again at each use, because the second opening may have built another card.
    const auto bonus = [] { return Panel()->m_panel->ManagerCard->Find("ManagerBg/AddInfoBg"); };
    GetPropsPanel::OpenUI({PropModel::New(kJohnsCard, 1)}, false, "", nullptr);
    EXPECT_FALSE(bonus()->IsActiveSelf());

    const auto john = Player().GetManagerById(0);
    // A used card and level 1 together put the manager in the hired state without going through
    // the hiring screen. The next reveal must then show the badge with the hired figure.
    john->SetUsedCardNum(1);
    john->SetLv(1);
    GetPropsPanel::OpenUI({PropModel::New(kJohnsCard, 1)}, false, "", nullptr);
    EXPECT_TRUE(bonus()->IsActiveSelf());
    EXPECT_EQ(bonus()->Find<Text>("AddInfo/Num")->GetText(), "X2");
}

using Hints = NewGame;

// The second hint comes at 1 s. At 2 s it is still up and keeps the panel open; at 3 s it has gone
// and the panel with it. A hint this short therefore lasts more than one second and at most two.
TEST_F(Hints, ThePanelLeavesWithItsLastHint) {
    PromptPopPanel::ShowStr("one");
    RunSeconds(1);
    PromptPopPanel::ShowStr("two");
    RunSeconds(1);
    EXPECT_NE(Mgr::uiMgr->Get<PromptPopPanel>(), nullptr);
    RunSeconds(1);
    EXPECT_EQ(Mgr::uiMgr->Get<PromptPopPanel>(), nullptr);
}

// Each hint starts where the last one did, so those still showing must keep out of its way for as long as they show.
TEST_F(Hints, OnesInQuickSuccessionNeverCoverEachOther) {
    for (const float apart : {0.0f, 0.3f, 0.5f}) {
        SCOPED_TRACE(apart);
        PromptPopPanel::ShowStr("Not enough money");
        RunSeconds(apart);
        PromptPopPanel::ShowStr("A hint long enough to take two lines, so that it stands taller than the others");
        RunSeconds(apart);
        PromptPopPanel::ShowStr("Done");

        bool overlapped = false;
        // The cap of 600 frames keeps the loop finite if the panel never closes. Normally it ends
        // when the panel has gone, and it stops at the first overlap so that one fault is not
        // reported again on every later frame.
        for (int frame = 0; frame < 600 && !overlapped; ++frame) {
            const auto panel = Mgr::uiMgr->Get<PromptPopPanel>();
            if (!panel) break;
            std::vector<Rect> shown;
            for (int i = 0; i < panel->m_go->ChildCount(); ++i) {
                const Ref<SceneObject> hint = panel->m_go->Child(i);
                // Inactive children are not on screen, so their rectangles must not count as
                // overlaps.
                if (hint->IsActiveSelf()) shown.push_back(UiSpace::ScreenRect(*hint));
            }
            for (size_t a = 0; a < shown.size(); ++a) {
                for (size_t b = a + 1; b < shown.size(); ++b) {
                    if (shown[a].Intersection(shown[b]).IsEmpty()) continue;
                    ADD_FAILURE() << "two hints overlap " << frame << " frames after the last came";
                    overlapped = true;
                }
            }
            RunFrames();
        }
        // Lets the last hints run out, so that the next spacing starts without a panel and its
        // hints are not mixed with these.
        RunSeconds(2);
        EXPECT_EQ(Mgr::uiMgr->Get<PromptPopPanel>(), nullptr);
    }
}

// The address of a link that nothing could open is given in a hint, and must stay up long enough to be taken down.
TEST_F(Hints, StayWholeForAsLongAsTheyTakeToRead) {
    const struct {
        const char* text;
        // Both times count in seconds from the showing: at wholeFor the hint must still be fully
        // opaque, and by goneBy the panel must have closed. The Japanese text has fewer characters
        // than the one with the link, yet must stay whole for 4.2 s, far longer than the 1.2 s of
        // the short English one.
        float wholeFor, goneBy;
    } cases[] = {{"Not enough money", 1.2f, 2.5f},
                 {"Could not open a browser. Our privacy policy is at https://quellan.example/privacy", 6.5f, 8},
                 {"ブラウザを開けませんでした。プライバシーポリシーはこちら", 4.2f, 6}};
    for (const auto& [text, wholeFor, goneBy] : cases) {
        SCOPED_TRACE(text);
        PromptPopPanel::ShowStr(text);
        // Child 1 is the hint just shown only because the panel is new: every case ends by
        // checking that the panel has closed, so no earlier hint takes up that place.
        const Ref<SceneObject> hint = Mgr::uiMgr->Get<PromptPopPanel>()->m_go->Child(1);
        RunSeconds(wholeFor);
        EXPECT_EQ(hint->GetComponent<CanvasGroup>()->Alpha(), 1);
        // Runs just the remainder, for the first case 2.5 − 1.2 = 1.3 s, since wholeFor has
        // already passed.
        RunSeconds(goneBy - wholeFor);
        EXPECT_EQ(Mgr::uiMgr->Get<PromptPopPanel>(), nullptr);
    }
}

struct OfflineEarnings : NewGame {
    OfflineEarnings() {
        Chapter().AddTransportTrucks();
        Player().SetCurrentMoney(0, false);
        // 300 minutes is five hours, longer than the two that are paid without the night manager,
        // so the limit matters in these tests.
        panel->SetData(300);
    }

    // Initialised after NewGame is built, which provides the UI manager, and before the
    // constructor's body, which already calls SetData on it.
    std::shared_ptr<OfflinePanel> panel = Mgr::uiMgr->Add<OfflinePanel>();
};

// Two of the five hours count at first: 120 minutes at 5% is six minutes' income. With the night
// manager all 300 minutes count, which makes 15. The event is what brings the open panel up to
// date after the shop's state has changed.
TEST_F(OfflineEarnings, CountUpToTheLimitWhichTheNightManagerRaises) {
    const BigInt perMinute = Player().GetSumIncome();
    ASSERT_GT(perMinute, 0);
    EXPECT_EQ(panel->Reward(), perMinute * 6);
    EXPECT_THAT(panel->m_panel->Desc->PlainText(), testing::ContainsRegex("5h.*2h"));

    DataStatic::shop->SetOfflineManager(true);
    EvtDispatcher::Trigger(Events::UpdateProductInfo);
    EXPECT_EQ(panel->Reward(), perMinute * 15);
    // Joining the three results checks them at once: "1h30m", nothing for zero, and "45m" without
    // an hour part.
    EXPECT_EQ(OfflinePanel::FormatTime(90) + OfflinePanel::FormatTime(0) + OfflinePanel::FormatTime(45), "1h30m45m");
}

// The constructor has already called SetData, so the second call would double any handler it adds.
// Three taps follow, yet 200 − 140 = 60 gems are charged once and the tripled reward is paid once;
// the plain button pays nothing afterwards.
TEST_F(OfflineEarnings, ArePaidAndChargedForOnceHoweverOftenTheyAreSetAndTapped) {
    panel->SetData(300);
    Player().SetGem(200, false);
    const Ref<Button> triple = panel->m_panel->DemPassBtn, once = panel->m_panel->Continue;
    triple->onClick();
    triple->onClick();
    once->onClick();
    EXPECT_EQ(Player().GetGem(), 140);
    EXPECT_EQ(Player().GetCurrentMoney(), panel->Reward() * 3);
    const std::string sent = ReadFile(Paths::Data() / "reports" / "analytics.jsonl").value_or("");
    EXPECT_THAT(sent, testing::HasSubstr("\"DM_T_OfflineReward\""));
    EXPECT_THAT(sent, testing::Not(testing::HasSubstr("DM_T_DM_T")));
}

TEST_F(OfflineEarnings, StepAsideForTheShopOnlyWhileItIsOpen) {
    // Without gems the triple cannot be bought, so the button leads to the shop, provided the
    // tutorial has opened it.
    Player().SetGem(0, false);
    panel->m_panel->DemPassBtn->onClick();
    EXPECT_TRUE(panel->IsShown()) << "the shop is still shut";

    DataStatic::playerRecord->SetGuidePass(GuideId::Everything);
    panel->m_panel->DemPassBtn->onClick();
    // The hint's panel opens and closes while the shop is up. That closing must not bring the
    // offline panel back; only the shop's own may.
    PromptPopPanel::ShowStr("another panel comes and goes");
    RunSeconds(2);
    EXPECT_FALSE(panel->IsShown());
    const BigInt reward = panel->Reward();
    // The upgrade raises the income, which would change a reward computed afresh. The money is put
    // back to zero so that the last check shows that nothing was paid out on the way.
    Player().SetCurrentMoney(1'000'000, false);
    Player().UpgradeHarvesterLv();
    Player().SetCurrentMoney(0, false);
    Mgr::uiMgr->Close<ShopPanel>();
    RunSeconds(1);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->Reward(), reward) << "the absence was priced when the panel opened";
    EXPECT_EQ(Player().GetCurrentMoney(), 0);
}

/// The share of the income that a text of the panel names, as in "at 5% of": what it promises.
double PercentIn(const std::string& text) {
    std::smatch found;
    // The match points into the text, so the text must outlive its use here. A text without a
    // percentage gives -1, which no real share equals.
    if (!std::regex_search(text, found, std::regex(R"(([0-9.]+)%)"))) return -1;
    return std::stod(found[1]);
}

// The texts say what an absence is paid, so they follow the offline bonus that the paying does, in the panel and in
// what the player reads before leaving.
TEST_F(OfflineEarnings, SayTheShareOfTheIncomeThatTheyPay) {
    const double perMinute = Player().GetSumIncome().ToDouble();
    for (const float bonus : {1.0f, 2.0f, 2.5f}) {
        DataStatic::shop->SetOfflineBonus(bonus);
        EvtDispatcher::Trigger(Events::UpdateProductInfo);
        // 300 minutes away are paid as 120, so this is the share really paid. Without a bonus it
        // is 100 × 6 / 120 = 5%, and a bonus of 2.5 makes it 12.5%. The tolerance allows for a
        // text rounded to one decimal.
        const double paid = 100 * panel->Reward().ToDouble() / (perMinute * 120);
        EXPECT_NEAR(PercentIn(panel->m_panel->Desc->PlainText()), paid, 0.05) << "bonus " << bonus;
        EXPECT_EQ(PercentIn(OfflinePanel::Terms("ExitPanel_Desc", false)),
                  PercentIn(panel->m_panel->Desc->PlainText()));
    }
    // The bonus is still 2.5 from the last round of the loop, hence 12.5%.
    EXPECT_THAT(OfflinePanel::Terms("LoadingPanel_Desc", false), testing::ContainsRegex("30 .*12.5%.* 2 "));
}

// The bag of what was earned away is drawn in the money of the chapter that earned it, as the bar above it is: a
// festival pays in its own notes.
TEST_F(OfflineEarnings, AreShownInTheMoneyOfTheChapterThatEarnedThem) {
    const auto picture = [&] { return panel->m_panel->MoneyIcon->SpriteName(); };
    EXPECT_THAT(picture(), testing::EndsWith("_Normal"));

    RotationActivityManager& festival = RotationActivityManager::Inst();
    // The festival hangs on another chapter, which is unlocked first. The assertion that follows
    // makes sure the current chapter really changed before the picture is judged.
    Player().GetChapterModelByIndex(festival.GetRelevanceChapterId())->SetUnlock(true);
    festival.UnlockActivity();
    ASSERT_EQ(Player().GetCurrentNormalChapter()->GetThemeType(), ThemeType::Deongaree) << "the winter festival";
    panel->SetData(300);
    EXPECT_THAT(picture(), testing::EndsWith("_Deongaree"));
}

struct VillageOfflineEarnings : NewGame {
    VillageOfflineEarnings() {
        // 900 and 1,080 coins an hour.
        DicStatic::GetVillageHouseDataById(1)->Income = 0.25f;
        DicStatic::GetVillageHouseDataById(3)->Income = 0.3f;
        Player().GetVillageChapterById(0)->SetUnlock(true);
        // Records a departure and starts the counter, so that a later Away followed by
        // CheckOffline is measured from a known moment.
        DataStatic::playerRecord->RecordLastLeaveGame();
        OfflineTimeCounter::Init();
    }

    // A house earns only with both flags set. Tests that set the first alone get a house that is
    // built but still locked.
    static void Open(int houseId) {
        VillageHouseModel& house = *Player().GetVillageHouseById(houseId);
        house.SetCanUnlock(true);
        house.SetIsUnlock(true);
    }
    static std::shared_ptr<OfflinePanel> Panel() { return Mgr::uiMgr->Get<OfflinePanel>(); }
};

// At 900 coins an hour, 90 minutes pay 1,350. Five hours are cut to two and pay 1,800; the night
// manager lets all five count, 4,500, and cuts 15 hours to ten, 9,000. House 3 is still locked and
// would show as a surplus.
TEST_F(VillageOfflineEarnings, FollowTheHousesThatEarnForTheMinutesCounted) {
    Open(1);
    Player().GetVillageHouseById(3)->SetCanUnlock(true);
    const struct {
        int minutes;
        bool nightManager;
        int paid;
    } cases[] = {{90, false, 1350}, {300, false, 1800}, {300, true, 4500}, {900, true, 9000}};
    for (const auto& [minutes, nightManager, paid] : cases) {
        DataStatic::shop->SetOfflineManager(nightManager);
        EXPECT_EQ(OfflinePanel::EarningsFor(minutes), paid) << minutes << " minutes, a built house still locked";
    }

    DataStatic::shop->SetOfflineManager(false);
    Open(3);
    // Three hours away count as two, now for both houses: (900 + 1,080) × 2 = 3,960. This goes
    // through the counter and the panel, and so checks that the real path agrees with the direct
    // calculation.
    Away(3 * 3600);
    OfflineTimeCounter::CheckOffline();
    ASSERT_TRUE(Panel());
    EXPECT_EQ(Panel()->Reward(), (900 + 1080) * 2);
    const BigInt coins = Player().GetVillageCoin();
    Panel()->m_panel->Continue->onClick();
    EXPECT_EQ(Player().GetVillageCoin(), coins + (900 + 1080) * 2);
}

// A house owner raises what their house pays away, so no one share of the houses' income holds for the village: its
// texts send the player to each house's own figure for time away and name no share.
TEST_F(VillageOfflineEarnings, NameNoShareOfTheHousesIncome) {
    Open(1);
    DataStatic::shop->SetOfflineBonus(2);
    Away(3 * 3600);
    OfflineTimeCounter::CheckOffline();
    ASSERT_TRUE(Panel());
    EXPECT_THAT(Panel()->m_panel->Desc->PlainText(),
                testing::AllOf(testing::HasSubstr("2h"), testing::Not(testing::HasSubstr("%"))));
    EXPECT_THAT(
        OfflinePanel::Terms("ExitPanel_DescVillage", true),
        testing::AllOf(testing::HasSubstr("30 "), testing::HasSubstr(" 2 "), testing::Not(testing::HasSubstr("%"))));
}

TEST_F(VillageOfflineEarnings, AreNotOfferedWhileNoHouseEarns) {
    Player().GetVillageHouseById(1)->SetCanUnlock(true);
    Away(3 * 3600);
    // Proves that the absence itself was counted, so the missing panel can only be due to there
    // being nothing to pay.
    ASSERT_EQ(DataStatic::playerRecord->GetOfflineMins(), 180);
    OfflineTimeCounter::CheckOffline();
    EXPECT_FALSE(Panel());
}

}  // namespace
