#include <gmock/gmock.h>

#include <sstream>

#include "UiFixture.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"
#include "framework/ui/PanelChrome.h"
#include "framework/ui/layout/SafeArea.h"

namespace {

using testing::ElementsAre;

struct SheetCom final : ViewCom {
    Widget<SurpButton> Btn{this, "Btn"};
};

template <eUILayer Layer, bool Modal>
struct Sheet : UIPanel<SheetCom> {
    Sheet() { uiLayer = Layer; }
    void Init() override {
        ++inits;
        if (Modal) HoldMask();
        Listen(Events::UpdateStar, Closure(this, [this] { ++heard; }));
        EveryFrame(Closure(this, [this] { ++frames; }));
    }
    void Close() override { ++closes; }
    int inits = 0, heard = 0, frames = 0, closes = 0;
};

struct PlainPanel final : Sheet<eUILayer::UI, false> {};
struct BarPanel final : Sheet<eUILayer::Top, false> {};
struct HintPanel final : Sheet<eUILayer::Pop, false> {};
struct NotePanel final : Sheet<eUILayer::Pop, false> {};
struct OverlayPanel final : Sheet<eUILayer::Pop, false> {
    OverlayPanel() { isOverlay = true; }
};
// These two have effects, by their names.
struct MissionPanel final : Sheet<eUILayer::UI, true> {};
struct SettingPanel final : Sheet<eUILayer::Pop, true> {};
struct ShadePanel final : Sheet<eUILayer::UI, false> {};
struct AskPanel final : Sheet<eUILayer::Pop, true> {};
/// Opens the next of a chain as it closes, as the greetings of a launch do.
struct ChainPanel final : Sheet<eUILayer::Pop, false> {
    void Close() override { Mgr::uiMgr->Add<HintPanel>(); }
};
/// A full panel that asks something of the player as it opens.
struct LaunchPanel final : Sheet<eUILayer::UI, false> {
    void Init() override { Mgr::uiMgr->Add<HintPanel>(); }
};
/// Only hides at an ordinary close.
struct SystemPanel final : Sheet<eUILayer::UI, false> {
    SystemPanel() { isSystemUI = true; }
};
struct TeachPanel final : Sheet<eUILayer::Guide, false> {};
struct WaitPanel final : Sheet<eUILayer::Waiting, false> {};

struct Panels : UiTest, Object {
    Panels() {
        EvtDispatcher::AddListener(
            Events::CloseUIPanel, Closure(this, [this](const Payload& p) { closed.push_back(p.Get<std::string>(0)); }));
    }

    /// The panel that the mask is blocking the screen for, by sorting order; 0 when it blocks nothing.
    int MaskedOrder() const {
        const auto mask = ui.GetUIRoot()->TryFind<Canvas>("Mask");
        return mask && mask->Owner().IsActive() ? mask->SortingOrder() + 1 : 0;
    }

    std::vector<std::string> closed;
};

TEST_F(Panels, StackByLayerThenByAgeAndOpenOnlyOnce) {
    const auto plain = ui.Add<PlainPanel>();
    EXPECT_EQ(plain->GetCurrentSortLayer(), 2);
    EXPECT_EQ(ui.Add<BarPanel>()->GetCurrentSortLayer(), 3004);
    EXPECT_EQ(ui.GetTopLayer(), plain);
    EXPECT_EQ(ui.Add<HintPanel>()->m_go->GetComponent<Canvas>()->SortingOrder(), 6006);
    EXPECT_TRUE(ui.IsTop<HintPanel>());

    EXPECT_EQ(ui.Add<PlainPanel>(), plain);
    EXPECT_EQ(plain->inits, 1);
    EXPECT_TRUE(ui.Get<HintPanel>()->IsShown());
}

// The back key and every check for a free HUD ask for the top panel: one that only lies over the others is not it.
TEST_F(Panels, AnOverlayLiesOverTheTopPanelWithoutTakingItsPlace) {
    const auto plain = ui.Add<PlainPanel>();
    const auto overlay = ui.Add<OverlayPanel>();
    EXPECT_GT(overlay->GetCurrentSortLayer(), plain->GetCurrentSortLayer());
    EXPECT_EQ(ui.GetTopLayer(), plain);
    EXPECT_TRUE(ui.IsTop<PlainPanel>());
}

TEST_F(Panels, KeepToTheirLayerHoweverManyHaveBeenOpened) {
    const auto bar = ui.Add<BarPanel>();
    const auto plain = ui.Add<PlainPanel>();
    for (int opening = 0; opening < 1600; ++opening) {
        const auto panel = ui.Add<MissionPanel>();
        ASSERT_GT(panel->GetCurrentSortLayer(), plain->GetCurrentSortLayer()) << opening;
        ASSERT_LT(panel->GetCurrentSortLayer(), bar->GetCurrentSortLayer()) << opening;
        ui.Close(panel);
        RunFrames();
    }
}

TEST_F(Panels, ClosingTakesBackEverythingEvenWithoutTheBaseClose) {
    const auto panel = ui.Add<MissionPanel>();
    EvtDispatcher::Trigger(Events::UpdateStar);
    RunFrames(2);
    ui.Close(panel);
    EvtDispatcher::Trigger(Events::UpdateStar);
    RunFrames(2);

    EXPECT_EQ(panel->heard, 1);
    EXPECT_EQ(panel->frames, 2);
    EXPECT_EQ(ui.GetUIRoot()->ChildCount(), 0);
    EXPECT_THAT(closed, ElementsAre("MissionPanel"));
}

TEST_F(Panels, ALeavingPanelClosesOnceAndTakesNoMoreClicks) {
    const auto panel = ui.Add<SettingPanel>();
    int purchases = 0;
    panel->m_panel->Btn->onClick.Add(Unowned([&] {
        ++purchases;
        panel->CloseSelf();
    }));
    panel->m_panel->Btn->TriggerClick();
    RunSeconds(0.1f);
    panel->m_panel->Btn->TriggerClick();
    ui.Close<SettingPanel>();
    ui.Close(panel, false, true);
    EXPECT_EQ(ui.Get<SettingPanel>(), panel);
    RunSeconds(1);

    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(panel->closes, 1);
    EXPECT_THAT(closed, ElementsAre("SettingPanel"));
}

TEST_F(Panels, AddingALeavingPanelGivesANewOneThatStays) {
    const auto old = ui.Add<SettingPanel>();
    ui.Close<SettingPanel>();
    const auto fresh = ui.Add<SettingPanel>();
    RunSeconds(1);

    EXPECT_NE(fresh, old);
    EXPECT_EQ(ui.Get<SettingPanel>(), fresh);
    EXPECT_EQ(MaskedOrder(), fresh->GetCurrentSortLayer());
    EXPECT_THAT(closed, ElementsAre("SettingPanel"));
}

TEST_F(Panels, HidingPopUpsLeavesTheMaskOfTheNewPanel) {
    const auto setting = ui.Add<SettingPanel>();
    const auto mission = ui.Add<MissionPanel>();
    EXPECT_FALSE(setting->IsShown());
    EXPECT_EQ(MaskedOrder(), mission->GetCurrentSortLayer());

    ui.Add<PlainPanel>();
    ui.Close(mission);
    EXPECT_EQ(MaskedOrder(), 0) << "its holder is hidden";

    ui.Close<PlainPanel>();
    EXPECT_TRUE(setting->IsShown());
    EXPECT_EQ(MaskedOrder(), setting->GetCurrentSortLayer());
}

TEST_F(Panels, ASystemPanelIsOnlyHiddenUnlessForced) {
    const auto panel = ui.Add<PlainPanel>();
    panel->isSystemUI = true;
    ui.Close<PlainPanel>();
    EXPECT_EQ(ui.GetTopLayer(), nullptr);
    EXPECT_EQ(ui.Add<PlainPanel>(), panel);
    ui.Close<PlainPanel>(true, true);
    EXPECT_EQ(ui.Get<PlainPanel>(), nullptr);
    EXPECT_EQ(closed.size(), 2u);
}

TEST_F(Panels, OneThatFailsToOpenLeavesNothingBehind) {
    struct Nameless final : UIObject {};
    struct BrokenPanel final : UIObject {
        void Init() override {
            HoldMask();
            m_go->Find("Absent");
        }
    };
    EXPECT_ANY_THROW(ui.Add<Nameless>());
    EXPECT_ANY_THROW(ui.Add<BrokenPanel>());
    EXPECT_TRUE(ui.OpenPanels().empty());
    EXPECT_EQ(MaskedOrder(), 0);
}

TEST_F(Panels, EffectsPlayWhileTheGameIsPausedAndMoveTheMenus) {
    std::vector<bool> menusShown;
    EvtDispatcher::AddListener(Events::OnMoveMainNode,
                               Unowned([&](const Payload& p) { menusShown.push_back(p.Get<bool>(0)); }));
    Clock::SetTimeScale(0);
    const auto panel = ui.Add<MissionPanel>();
    EXPECT_EQ(panel->m_go->LocalScale(), Vec3(0));
    RunSeconds(0.4f);
    EXPECT_EQ(panel->m_go->LocalScale(), Vec3(1));
    ui.Add<SettingPanel>();
    ui.Close<MissionPanel>();
    EXPECT_THAT(menusShown, ElementsAre(false, true));
}

TEST_F(Panels, TheMaskCoversWhatTheSafeAreaLeavesOut) {
    ui.GetUIRoot()->GetComponent<SafeArea>()->ApplySafeArea({0, 60, Screen::Size().x, Screen::Size().y - 150});
    const auto panel = ui.Add<MissionPanel>();
    RunSeconds(0.4f);
    const Rect mask = UiSpace::ScreenRect(*ui.GetUIRoot()->Find("Mask/BG"));
    EXPECT_NEAR(UiSpace::ScreenRect(*panel->m_go).y, 60, 0.01);
    EXPECT_NEAR(mask.y, 0, 0.01);
    EXPECT_NEAR(mask.height, Screen::Size().y, 0.01);
}

// A held button that runs dry opens a pop-up under the finger: the hold ends there, and the pop-up lets the next tap
// go nowhere until the moment after the finger is lifted has passed.
TEST_F(Panels, APanelThatOpensUnderTheFingerTakesNoPressForAMoment) {
    const auto plain = ui.Add<PlainPanel>();
    const Vec2 middle = UiSpace::ScreenRect(*plain->m_panel->Btn->OwnerRef()).Center();
    plain->m_panel->Btn->TrigerEvtTime = 0.15f;
    int purchases = 0, answers = 0;
    plain->m_panel->Btn->onClick.Add(Unowned([&] {
        if (++purchases == 3) ui.Add<HintPanel>()->m_panel->Btn->onClick.Add(Unowned([&] { ++answers; }));
    }));
    const auto tap = [&](float seconds) {
        Input::PressPointer(middle);
        RunSeconds(seconds);
        Input::ReleasePointer(middle);
        RunFrames(2);
    };

    tap(2);
    EXPECT_EQ(purchases, 3);
    EXPECT_TRUE(ui.Get<HintPanel>()->IgnoresPresses());
    tap(0.05f);
    EXPECT_EQ(answers, 0);

    RunSeconds(UIManager::kStrayPressSeconds);
    EXPECT_FALSE(ui.Get<HintPanel>()->IgnoresPresses());
    tap(0.05f);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(purchases, 3);
}

// One that opens on its own, long after the last tap, is answered at once.
TEST_F(Panels, APanelThatOpensOnItsOwnTakesPressesAtOnce) {
    RunSeconds(1);
    EXPECT_FALSE(ui.Add<HintPanel>()->IgnoresPresses());
}

// However a panel comes into sight, just after a tap or just after another panel went it lets presses go nowhere for a
// moment; long after both it takes them at once. The next card of a chain comes as the last one goes.
TEST_F(Panels, EveryWayOfAppearingIsGuardedOnlyJustAfterATapOrAClose) {
    struct Way {
        const char* name;
        void (*before)(UIManager&);
        void (*appear)(UIManager&);
        bool afterAClose;
    };
    const Way ways[] = {
        {"opened", [](UIManager&) {}, [](UIManager& ui) { ui.Add<HintPanel>(); }, false},
        {"shown again when the pop-up above it closes",
         [](UIManager& ui) {
             ui.Add<HintPanel>();
             ui.Add<NotePanel>();
         },
         [](UIManager& ui) { ui.Close<NotePanel>(); }, true},
        {"brought back when a full panel closes",
         [](UIManager& ui) {
             ui.Add<HintPanel>();
             ui.Add<PlainPanel>();
         },
         [](UIManager& ui) { ui.Close<PlainPanel>(); }, true},
        {"opened as the one before it closes", [](UIManager& ui) { ui.Add<ChainPanel>(); },
         [](UIManager& ui) { ui.Close<ChainPanel>(); }, true},
        {"opened a moment after one closed", [](UIManager& ui) { ui.Add<NotePanel>(); },
         [](UIManager& ui) {
             ui.Close<NotePanel>();
             RunSeconds(UIManager::kStrayPressSeconds / 2);
             ui.Add<HintPanel>();
         },
         true},
        {"shown again by itself", [](UIManager& ui) { ui.Add<HintPanel>()->Hide(); },
         [](UIManager& ui) { ui.Get<HintPanel>()->Show(); }, false},
    };
    const Vec2 corner{1, 1};
    for (const Way& way : ways) {
        for (const bool justAfterATap : {true, false}) {
            way.before(ui);
            Input::PressPointer(corner);
            RunFrames();
            Input::ReleasePointer(corner);
            RunFrames();
            if (!justAfterATap) RunSeconds(1);
            way.appear(ui);
            const auto hint = ui.Get<HintPanel>();
            ASSERT_TRUE(hint) << way.name;
            EXPECT_TRUE(hint->IsShown()) << way.name;
            EXPECT_EQ(hint->IgnoresPresses(), justAfterATap || way.afterAClose) << way.name;
            ui.ClearAll();
            RunFrames();
        }
    }
}

// A pop-up that opens over a finger held on the scene ends that press too, also one that the drag's start opens:
// lifting it neither taps what lies under the pop-up nor drags the view behind it.
TEST_F(Panels, APopUpThatOpensOverAPressOnTheSceneEndsIt) {
    int taps = 0, swipes = 0;
    bool opensOnDrag = false;
    Gestures::tap.Add(Unowned([&](const Gesture&) { ++taps; }));
    Gestures::swipe.Add(Unowned([&](const Gesture&) { ++swipes; }));
    Gestures::swipeStart.Add(Unowned([&](const Gesture&) {
        if (opensOnDrag) ui.Add<HintPanel>();
    }));
    const Vec2 ground{40, 40};
    const auto press = [&](bool popUp, Vec2 lift) {
        Input::PressPointer(ground);
        RunFrames();
        if (popUp) ui.Add<HintPanel>();
        Input::MovePointer(lift);
        RunFrames();
        Input::ReleasePointer(lift);
        RunFrames();
        ui.Close<HintPanel>();
        RunSeconds(1);
    };

    press(false, ground);
    EXPECT_EQ(taps, 1);
    press(true, ground);
    press(true, ground + Vec2(0, 100));
    opensOnDrag = true;
    press(false, ground + Vec2(0, 100));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(swipes, 0);
}

// Pop-ups stack one card at a time, so that no ribbon or close button of the one beneath peeks out beside the top one.
TEST_F(Panels, APopUpHidesTheOneBeneathAndLendsItsSheetUntilItCloses) {
    const auto below = ui.Add<SettingPanel>();
    const auto above = ui.Add<HintPanel>();
    EXPECT_FALSE(below->IsShown());
    EXPECT_TRUE(above->IsShown());
    EXPECT_EQ(MaskedOrder(), above->GetCurrentSortLayer());
    EXPECT_TRUE(ui.IsTop<HintPanel>());

    ui.Close<HintPanel>();
    RunSeconds(1);
    EXPECT_TRUE(below->IsShown());
    EXPECT_EQ(MaskedOrder(), below->GetCurrentSortLayer());
}

// A panel of the UI layer hides every pop-up; the covered one comes back only when both have gone, and alone.
TEST_F(Panels, ACoveredPopUpWaitsUnderAPanelOpenedLater) {
    const auto below = ui.Add<SettingPanel>();
    const auto above = ui.Add<HintPanel>();
    ui.Add<PlainPanel>();
    ui.Close<HintPanel>();
    RunSeconds(1);
    EXPECT_FALSE(below->IsShown());
    ui.Close<PlainPanel>();
    EXPECT_TRUE(below->IsShown());
    EXPECT_TRUE(ui.IsTop<SettingPanel>());
}

// Beneath a dark sheet, the shared mask or a panel's own shade, a panel's ribbon and close button step back until the
// sheet goes, so that one title and one close button show at a time. A pop-up without a sheet leaves them.
TEST_F(Panels, APanelsChromeStepsBackWhileADarkSheetLiesOverIt) {
    Template::AddFile("children: {Title: {use: Ribbon, text: Washer}, CloseBtn: {use: CloseButton}}", "chrome.yaml");
    Template::AddFile("children: {Shade: {use: Dim}}", "shade.yaml");
    const auto chromeOf = [](const IUIManager::PanelPtr& panel) {
        const Ref<SceneObject> chrome = Template::Get("chrome").Instantiate(panel->m_go);
        return std::pair(chrome->Find<PanelChrome>("Title"), chrome->Find<PanelChrome>("CloseBtn"));
    };
    const auto [title, close] = chromeOf(ui.Add<PlainPanel>());
    const auto shown = [&] { return std::pair(title->Shown(), close->Shown()); };

    ui.Add<HintPanel>();
    RunSeconds(1);
    EXPECT_EQ(shown(), std::pair(1.0f, 1.0f)) << "no sheet";

    const auto [topTitle, topClose] = chromeOf(ui.Add<SettingPanel>());
    RunSeconds(1);
    EXPECT_EQ(shown(), std::pair(0.0f, 0.0f)) << "under the mask";
    EXPECT_EQ(std::pair(topTitle->Shown(), topClose->Shown()), std::pair(1.0f, 1.0f)) << "over the mask";
    ui.Close<SettingPanel>();
    ui.Close<HintPanel>();
    RunSeconds(1);
    EXPECT_EQ(shown(), std::pair(1.0f, 1.0f)) << "the mask gone";

    Template::Get("shade").Instantiate(ui.Add<ShadePanel>()->m_go);
    RunSeconds(1);
    EXPECT_EQ(shown(), std::pair(0.0f, 0.0f)) << "under a shade";
    ui.Close<ShadePanel>();
    RunSeconds(1);
    EXPECT_EQ(shown(), std::pair(1.0f, 1.0f)) << "the shade gone";
}

// A pop-up that closes as another opens hands the sheet on without letting it clear in between: the title beneath
// would come back for the length of the close, with the sheet still taking the taps meant for its close button.
TEST_F(Panels, ASheetHandedOnAsItsPopUpClosesKeepsTheChromeBeneathBack) {
    Template::AddFile("children: {Title: {use: Ribbon, text: Washer}}", "ribbon.yaml");
    const auto title = Template::Get("ribbon").Instantiate(ui.Add<PlainPanel>()->m_go)->Find<PanelChrome>("Title");
    ui.Add<SettingPanel>();
    RunSeconds(1);
    ui.Close<SettingPanel>();
    ui.Add<AskPanel>();
    for (int step = 1; step <= 12; ++step) {
        RunSeconds(0.05f);
        EXPECT_EQ(title->Shown(), 0.0f) << step;
    }
    ui.Close<AskPanel>();
    RunSeconds(1);
    EXPECT_EQ(title->Shown(), 1.0f);
}

// What shows is worked out from the stack after every open and close, whatever lay between: a pop-up shows when it is
// the top one and no full panel lies above it, and what is hidden meanwhile comes back as soon as nothing covers it.
TEST_F(Panels, WhatShowsFollowsTheStackAcrossLayers) {
    struct Kind {
        const char* name;
        IUIManager::PanelPtr (*add)(UIManager&);
        IUIManager::PanelPtr (*get)(UIManager&);
        void (*close)(UIManager&);
    };
    const auto kind = []<class T>(const char* name, T*) {
        return Kind{name, [](UIManager& ui) -> IUIManager::PanelPtr { return ui.Add<T>(); },
                    [](UIManager& ui) -> IUIManager::PanelPtr { return ui.Get<T>(); },
                    [](UIManager& ui) { ui.Close<T>(); }};
    };
    const Kind kinds[] = {
        kind("Setting", static_cast<SettingPanel*>(nullptr)), kind("Hint", static_cast<HintPanel*>(nullptr)),
        kind("Ask", static_cast<AskPanel*>(nullptr)),         kind("Overlay", static_cast<OverlayPanel*>(nullptr)),
        kind("Plain", static_cast<PlainPanel*>(nullptr)),     kind("Mission", static_cast<MissionPanel*>(nullptr)),
        kind("Bar", static_cast<BarPanel*>(nullptr)),         kind("Teach", static_cast<TeachPanel*>(nullptr)),
        kind("Wait", static_cast<WaitPanel*>(nullptr)),       kind("System", static_cast<SystemPanel*>(nullptr)),
        kind("Launch", static_cast<LaunchPanel*>(nullptr)),
    };
    struct Case {
        /// "+Name" opens, "-Name" closes it with its effect, "!Name" is the back key on it.
        const char* steps;
        /// The open panels that show, oldest first, the top one, and the one that the dark sheet lies directly under.
        const char* shown;
        const char* top;
        const char* sheet;
    };
    const Case cases[] = {
        // A panel of another layer opened over the full panel that hid the pop-up.
        {"+Setting +Plain +Bar -Plain", "Setting Bar", "Setting", "Setting"},
        {"+Setting +Mission +Teach -Mission", "Setting Teach", "Teach", "Setting"},
        {"+Setting +Plain +Wait !Plain", "Setting Wait", "Wait", "Setting"},
        {"+Setting +Mission +Bar !Mission", "Setting Bar", "Setting", "Setting"},
        {"+Setting +Plain +Overlay -Plain", "Setting Overlay", "Setting", "Setting"},
        {"+Setting +Plain +Bar -Bar -Plain", "Setting", "Setting", "Setting"},
        {"+Setting +Plain +Bar -Plain -Bar", "Setting", "Setting", "Setting"},
        // Only the top card shows, also when it was the one beneath that was covered last.
        {"+Setting +Hint +Plain +Bar -Plain", "Hint Bar", "Hint", "Hint"},
        {"+Setting +Hint +Plain -Hint", "Plain", "Plain", ""},
        {"+Setting +Hint +Plain -Hint -Plain", "Setting", "Setting", "Setting"},
        {"+Setting +Hint +Plain -Setting -Plain", "Hint", "Hint", "Hint"},
        {"+Setting +Plain +Hint", "Plain Hint", "Hint", ""},
        {"+Setting +Plain +Hint -Hint -Plain", "Setting", "Setting", "Setting"},
        {"+Setting +Hint +Ask !Ask -Hint", "Setting", "Setting", "Setting"},
        {"+Setting +Overlay +Hint", "Overlay Hint", "Hint", "Hint"},
        // A full panel opened before the pop-ups lies under them, also when it is asked for again.
        {"+Plain +Setting", "Plain Setting", "Setting", "Setting"},
        {"+Plain +Setting +Plain", "Plain Setting", "Setting", "Setting"},
        {"+Plain +Setting +Mission -Plain", "Mission", "Mission", "Mission"},
        {"+Plain +Setting +Mission +Wait -Wait -Mission", "Plain Setting", "Setting", "Setting"},
        // A full panel that an ordinary close only hid covers nothing until it shows again.
        {"+Setting +System -System", "Setting", "Setting", "Setting"},
        {"+Setting +System -System +System", "System", "System", ""},
        // A pop-up that a full panel opens in its own Init lies over it, and the one it hid comes back under it.
        {"+Setting +Launch", "Launch Hint", "Hint", ""},
        {"+Setting +Launch -Launch", "Hint", "Hint", "Hint"},
        // Two full panels: the pop-up waits until neither lies over it.
        {"+Setting +Plain +Mission -Plain", "Mission", "Mission", "Mission"},
        {"+Setting +Plain +Mission -Mission -Plain", "Setting", "Setting", "Setting"},
        // A full panel that goes from beneath a pop-up leaves the sheet under the pop-up.
        {"+Mission +Setting -Mission", "Setting", "Setting", "Setting"},
        // A full panel that dims what lies beneath it keeps its sheet while a panel covers the pop-up that took it
        // last.
        {"+Mission +Setting +Plain", "Mission Plain", "Plain", "Mission"},
        {"+Mission +Setting +Plain -Plain", "Mission Setting", "Setting", "Setting"},
    };
    for (const Case& test : cases) {
        std::istringstream steps(test.steps);
        for (std::string step; steps >> step;) {
            const auto found =
                std::ranges::find(kinds, step.substr(1), [](const Kind& k) { return std::string(k.name); });
            ASSERT_NE(found, std::end(kinds)) << step;
            if (step[0] == '+') found->add(ui);
            if (step[0] == '-') found->close(ui);
            if (step[0] == '!') ui.Close(found->get(ui), false, true);
            RunSeconds(0.5f);
        }
        std::string shown, top, sheet;
        for (const auto& panel : ui.OpenPanels()) {
            const auto named = std::ranges::find(kinds, panel, [&](const Kind& k) { return k.get(ui); });
            const std::string name = named == std::end(kinds) ? "?" : named->name;
            if (panel->IsShown()) shown += (shown.empty() ? "" : " ") + name;
            if (panel == ui.GetTopLayer()) top = name;
            if (panel->GetCurrentSortLayer() == MaskedOrder()) sheet = name;
        }
        EXPECT_EQ(shown, test.shown) << test.steps;
        EXPECT_EQ(top, test.top) << test.steps;
        EXPECT_EQ(sheet, test.sheet) << test.steps;
        ui.ClearAll();
        ui.Close<SystemPanel>(true, true);
        RunSeconds(1);
    }
}

}  // namespace
