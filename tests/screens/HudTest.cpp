/*
 * Drives the main screen through simulated seconds and frames and checks what it shows, from timed
 * offers and helicopter events to layout and bubbles. Hud opens a MainPanel over a new game, and
 * Bubbles adds a camera and a target to it, since a bubble's place depends on both. The tests act
 * through events, setters and click handlers, then usually let time or frames pass before they
 * look, as timers and placement need that. Those that change the pixel size set 720 by 1280 again
 * at the end, because Screen holds the size and not the fixture.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiSpace.h"
#include "player/PlayerRecordModel.h"
#include "progression/model/GuideManager.h"
#include "screens/bubbles/BubbleKinds.h"
#include "screens/hud/MainPanel.h"
#include "screens/hud/TopPanel.h"
#include "support/game/NewGame.h"

namespace {

/// The main screen over an empty scene.
struct Hud : NewGame {
    // Sets the recorded step directly, so a test reaches a stage of the guide without playing up
    // to it.
    static void Pass(int step) { DataStatic::playerRecord->SetGuidePass(step); }

    // NewGame is constructed before this member, so what its constructor sets up is ready here.
    // The shared pointer keeps the panel object alive even after Close.
    std::shared_ptr<MainPanel> hud = Mgr::uiMgr->Add<MainPanel>();
};

TEST_F(Hud, VisitorsWaitForTheTutorialAndComeAgainWhenTold) {
    RunSeconds(61);
    EXPECT_FALSE(hud->isShowVIP || hud->isShowAccel || hud->isShowDouble);
    Pass(GuideId::CasesPerTruck);
    RunSeconds(0.2f);
    EXPECT_TRUE(hud->isShowVIP && hud->isShowAccel && hud->isShowDouble);

    // From here VIP is away for 100 seconds and Accel for 30, while the Double offer simply runs
    // out. The checks fall at 29, 62 and 101 seconds.
    hud->ResetBuffActTime(BuffType::VIP, 100, 100);
    hud->ResetBuffActTime(BuffType::Accel, 30, 30);
    RunSeconds(29);
    EXPECT_FALSE(hud->isShowAccel);
    EXPECT_FALSE(hud->m_panel->VIPBtn->Owner().IsActive());
    // At 62 seconds Accel's 30 are over and it is offered again, while Double, offered before the
    // resets, has outlived its minute.
    RunSeconds(33);
    EXPECT_TRUE(hud->isShowAccel);
    EXPECT_FALSE(hud->isShowDouble) << "an offer lasts a minute";
    RunSeconds(39);
    EXPECT_TRUE(hud->m_panel->VIPBtn->Owner().IsActive());
}

// The tray under the menu reaches both edges of a tablet, not only the middle that the buttons take.
TEST_F(Hud, TheDockSpansAWideScreen) {
    Screen::SetPixelSize(1200, 1600);
    RunFrames(2);
    const Rect dock = UiSpace::ScreenRect(*hud->m_panel->Owner().Find("Bottom/MainMenu/Dock"));
    // The comparisons let the dock overhang the screen, but leave no gap at either side.
    EXPECT_LE(dock.x, 0.0f);
    EXPECT_GE(dock.Max().x, static_cast<float>(Screen::Width()));
    Screen::SetPixelSize(720, 1280);
}

// On a narrow phone too, figures that rise from the scene stay off the menus, and the whole screen is theirs again
// once the main screen has gone.
TEST_F(Hud, FiguresFromTheSceneKeepClearOfTheMenus) {
    Screen::SetPixelSize(540, 1170);
    RunFrames(2);
    const Vec2 screen = Screen::Size();
    // Room is given in fractions of the screen, so it is scaled to pixels to compare with
    // ScreenRect: on a width of 540, a left edge of 0.25 would be 135.
    const Rect room = Rect::FromCorners(WorldText::Room().Min() * screen, WorldText::Room().Max() * screen);
    const MainPanelCom& view = *hud->m_panel;
    EXPECT_GE(room.x, UiSpace::ScreenRect(view.LeftMenu->Owner()).Max().x);
    EXPECT_LE(room.Max().x, UiSpace::ScreenRect(view.RightMenu->Owner()).x);
    // Screen rectangles count y upwards, so the bottom menu's Max is its upper edge and the
    // mission bar's y its lower one.
    EXPECT_GE(room.y, UiSpace::ScreenRect(view.MainMenu->Owner()).Max().y);
    EXPECT_LE(room.Max().y, UiSpace::ScreenRect(view.MissionBar->Owner()).y);
    // A room turned inside out, with its right edge left of its left one, could pass the four
    // checks above.
    EXPECT_GT(room.width, 0.0f);
    hud->Close();
    EXPECT_EQ(WorldText::Room(), Rect(0, 0, 1, 1));
    Screen::SetPixelSize(720, 1280);
}

// While the guide follows a vehicle, its fast-forward button stands over the scene, clear of the menu's buttons.
TEST_F(Hud, TheFastForwardButtonLeavesTheMenuWhole) {
    const Ref<SceneObject> guide = Template::Get("guidepanel").Instantiate(Mgr::uiMgr->GetUIRoot());
    for (const glm::ivec2 size : {glm::ivec2(720, 1280), glm::ivec2(540, 1170), glm::ivec2(1150, 1450)}) {
        SCOPED_TRACE(size.x);
        Screen::SetPixelSize(size.x, size.y);
        RunFrames(2);
        const Rect button = UiSpace::ScreenRect(*guide->Find("AcceptBtn"));
        const Rect shop = UiSpace::ScreenRect(*hud->m_panel->Owner().Find("Bottom/MainMenu/Shop"));
        EXPECT_GT(button.y, shop.Max().y);
    }
    Screen::SetPixelSize(720, 1280);
}

TEST_F(Hud, TheHelicopterComesWhenCalledAndLeavesAfterThreeMinutes) {
    std::vector<Events> flights;
    for (const Events event : {Events::OnShowHelicopter, Events::OnBackHelicopter}) {
        // Each listener copies its own event, as the loop variable does not last, but all share
        // one list, which therefore keeps the order across both events.
        EvtDispatcher::AddListener(event, Unowned([&flights, event] { flights.push_back(event); }));
    }
    Pass(GuideId::CasesPerTruck);
    RunSeconds(20);
    EXPECT_TRUE(flights.empty());

    EvtDispatcher::Trigger(Events::OnChangeHelicopterState, {true});
    RunSeconds(11);
    EXPECT_EQ(flights.size(), 1u);
    EvtDispatcher::Trigger(Events::OnShowHelicopterBtn_Delay, {true});
    RunSeconds(180);
    // Matches the whole list, so a repeated flight or a return before the arrival fails too.
    EXPECT_THAT(flights, testing::ElementsAre(Events::OnShowHelicopter, Events::OnBackHelicopter));
    EXPECT_FALSE(hud->IsShowHelicopterBtn);
}

TEST_F(Hud, TheHelicopterIsNotCalledBackFromASaleAgreedAtTheLastMoment) {
    bool calledBack = false;
    EvtDispatcher::AddListener(Events::OnBackHelicopter, Unowned([&calledBack] { calledBack = true; }));
    Pass(GuideId::CasesPerTruck);
    EvtDispatcher::Trigger(Events::OnChangeHelicopterState, {true});
    RunSeconds(180);
    EvtDispatcher::Trigger(Events::OnHelicopterMove);
    RunSeconds(60);
    // The flag is never reset, so this covers the 180 seconds before the move as well as the 60
    // after it.
    EXPECT_FALSE(calledBack);
}

TEST_F(Hud, ACounterWaitsForItsFlyingIconsButFallsAtOnce) {
    const Ref<Text> gems = Mgr::uiMgr->Add<TopPanel>()->m_panel->GemNumTxt;
    // Counts afresh at each call, so the number before the gain can be compared with the one after
    // the icons have landed.
    const auto counterImages = [&] { return gems->Owner().Parent()->GetComponentsInChildren<Image>().size(); };
    Player().SetGem(5, true);
    EXPECT_EQ(gems->GetText(), "5");
    const size_t ownImages = counterImages();
    Player().SetGem(500, true);
    RunSeconds(0.5f);
    // Half a second after the gain the old number still stands; the new one is due by two seconds.
    EXPECT_EQ(gems->GetText(), "5");
    RunSeconds(1.5f);
    EXPECT_EQ(gems->GetText(), "500");
    EXPECT_EQ(counterImages(), ownImages) << "the icons have gone";
}

struct Bubbles : Hud {
    // Takes the info by value, so the target can be filled in without touching the caller's copy.
    void Add(BubbleInfo info) const {
        info.Target = target;
        EvtDispatcher::Trigger(Events::OnAddBubble, {info, 2.5f});
    }
    std::vector<Ref<BubbleCom>> Shown() const { return hud->m_panel->Bubble->GetComponentsInChildren<BubbleCom>(); }

    Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    Ref<SceneObject> target = SceneObject::Create("Target");
};

TEST_F(Bubbles, AnIdHasOneBubbleWhichFollowsItsTargetAndTheZoom) {
    Add({.BType = BubbleType::Upgrade, .RubbleId = 2});
    Add({.BType = BubbleType::CanUnlock, .RubbleId = 2});
    ASSERT_EQ(Shown().size(), 1u);
    const Ref<BubbleCom> arrow = Shown().front();

    // No frame runs between removing the bubble and adding its id again, and the same object must
    // survive both, even with another type.
    EvtDispatcher::Trigger(Events::OnDestroyBubble, {2});
    Add({.BType = BubbleType::Upgrade, .RubbleId = 2});
    // The scale is 30 / 15 = 2. An orthographic size is half the view's height, so a target at 7.5
    // of 15 stands a quarter of the full height above the centre.
    camera->orthographicSize = 15;
    target->SetPosition({0, 7.5f, 10});
    RunFrames();
    ASSERT_TRUE(arrow) << "a change of money must not take the arrow from under a finger";
    EXPECT_EQ(arrow->Owner().LocalScale(), Vec3(2));
    EXPECT_NEAR(arrow->Owner().Position().y, UiSpace::Size().y / 4, 0.01);

    // Clearing everything, unlike removing one id, gives up the object: the old Ref turns empty
    // and a different bubble shows.
    EvtDispatcher::Trigger(Events::DestoryAllBubble);
    Add({.BType = BubbleType::CanUnlock, .RubbleId = 2});
    RunFrames();
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_FALSE(arrow);
}

// Figures that rise from the scene keep clear of the bubbles, which cover it.
TEST_F(Bubbles, TheSceneIsToldWhereTheyShow) {
    Add({.BType = BubbleType::Upgrade, .RubbleId = 2});
    RunFrames();
    ASSERT_EQ(WorldText::KeepOut().size(), 1u);
    const Rect arrow = UiSpace::ScreenRect(Shown().front()->Owner());
    // KeepOut counts y downwards and ScreenRect upwards, hence the flip: on a height of 1280, a
    // centre at 900 becomes 380.
    EXPECT_EQ(WorldText::KeepOut().front().Center(), Vec2(arrow.Center().x, Screen::Size().y - arrow.Center().y));

    EvtDispatcher::Trigger(Events::DestoryAllBubble);
    RunFrames();
    EXPECT_TRUE(WorldText::KeepOut().empty());
}

TEST_F(Bubbles, OnlyAHousesRingStaysAndItPaysOnlyWhenFull) {
    int collected = 0;
    Add({.BType = BubbleType::Progress_Village, .Duration = 100, .RubbleId = 1, .cb = Unowned([&] { ++collected; })});
    Add({.BType = BubbleType::Progress, .Duration = 1, .RubbleId = 2});
    Add({.BType = BubbleType::UpgradePlugin, .RubbleId = 3});
    // The 2.5 that Add sends is shown as a percentage.
    EXPECT_EQ(Shown().back()->Find<Text>("Body/Text")->GetText(), "x250%");
    RunSeconds(2);
    ASSERT_EQ(Shown().size(), 1u);

    const Ref<Button> ring = Shown().front()->GetComponent<Button>();
    // Only 2 of the ring's 100 seconds have passed, so the click must pay nothing.
    ring->onClick();
    EXPECT_EQ(collected, 0);
    EvtDispatcher::Trigger(Events::CompleteBubble, {1});
    RunSeconds(2);
    ring->onClick();
    EXPECT_EQ(collected, 1);
}

TEST_F(Bubbles, TheUnlockTipPointsFromTheEdgeAtWhatIsOutOfSight) {
    Add({.BType = BubbleType::CanUnlock, .RubbleId = -1});
    const Ref<BubbleCom> tip = Shown().front();
    EXPECT_FALSE(tip->Find("Icon")->IsActive());

    target->SetPosition({-500, 0, 10});
    camera->orthographicSize = 12;
    RunFrames();
    EXPECT_TRUE(tip->Find("Icon")->IsActive());
    EXPECT_GT(tip->Owner().Position().x, -UiSpace::Size().x / 2);
    // The arrow points along its right axis, which must face left, towards the target at -500.
    EXPECT_NEAR(tip->Find("Icon/ArrowPanel")->Right().x, -1, 0.001);
}

// The tip grows as the camera zooms in, and keeps that much further from the edges: clear of the HUD's menus when
// the camera is far out, and never on the side away from its target when it is close in.
TEST_F(Bubbles, TheUnlockTipKeepsFurtherInAsTheCameraZoomsIn) {
    Add({.BType = BubbleType::CanUnlock, .RubbleId = -1});
    const Ref<SceneObject> tip = Shown().front()->OwnerRef();
    const Rect mask = UiSpace::Bounds(*tip->GetComponent<CanUnlockTip>()->Mask);
    target->SetPosition({-500, -500, 10});
    for (const float size : {40.0f, 30.0f}) {
        camera->orthographicSize = size;
        RunFrames();
        // The inset goes with 30 / size: 300 across becomes 225 at size 40 and stays 300 at size
        // 30.
        EXPECT_NEAR(tip->Position().x - mask.Min().x, 300 * 30 / size, 0.5f) << size;
        EXPECT_NEAR(tip->Position().y - mask.Min().y, 365 * 30 / size, 0.5f) << size;
    }
    // At size 15 the insets would double to 600 and 730, so here the tip is only held to the
    // mask's centre or short of it.
    camera->orthographicSize = 15;
    RunFrames();
    EXPECT_LE(tip->Position().x, mask.Center().x + 0.5f);
    EXPECT_LE(tip->Position().y, mask.Center().y + 0.5f);
    EXPECT_TRUE(tip->Find("Icon")->IsActive());
}

}  // namespace
