/*
 * Opens trial templates and the loading panel, acts on them through typed text, button clicks or
 * direct calls, and reads the outcome from the live nodes. Frames are run between most actions and
 * their checks, because typed text and panel changes take effect as the loop steps. The loading
 * tests set a static flag before the panel opens.
 */
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiSpace.h"
#include "framework/reddot/RedPointCom.h"
#include "services/system/panels/LoadingPanel.h"
#include "services/system/panels/QuitPanel.h"
#include "support/game/EventSpy.h"
#include "support/game/NewGame.h"

namespace {

using TrialScenes = NewGame;

// The two frames let the typed text reach the scene before the caller checks it.
void Type(const char* key) {
    Input::TypeText(key);
    RunFrames(2);
}

TEST_F(TrialScenes, AnswerToTheirKeys) {
    Template::Get("UITrial").Instantiate();
    Type("0");
    EXPECT_TRUE(Mgr::uiMgr->Get<QuitPanel>());

    const auto trial = Template::Get("RedPointTrial").Instantiate();
    trial->Find<RedPointCom>("Parent")->Regist();
    Type("q");
    EXPECT_FALSE(trial->TryFind("Buttons"));
    Type("n");
    // The same button is clicked twice: the first click lights the parent's dot, the second puts
    // it out.
    for (const bool lit : {true, false}) {
        trial->Find<Button>("RedPointTrialButtons/Leaf1")->onClick();
        EXPECT_EQ(trial->Find("Parent/Dot")->IsActive(), lit);
    }
}

TEST_F(TrialScenes, ALaterLoadingScreenShowsItsBarAtOnceAndClosesOnceFull) {
    DataStatic::FirstLoadFinish = true;
    EventSpy removed(Events::LoadPanelRemove);
    Template::Get("UITrial").Instantiate();
    Type("2");
    const auto panel = Mgr::uiMgr->Get<LoadingPanel>();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->m_panel->Mask->IsActiveSelf());
    EXPECT_TRUE(panel->m_panel->Desc->Owner().IsActiveSelf());

    // At full progress the panel has two seconds, 120 frames, to go, and its removal must be
    // announced exactly once.
    panel->SetLoadingProgress(1);
    RunSeconds(2);
    EXPECT_FALSE(Mgr::uiMgr->Get<LoadingPanel>());
    EXPECT_EQ(removed.heard.size(), 1);
}

// The picture covers a phone taller than it and a tablet wider than it, and the logo never sits on the motto.
TEST_F(TrialScenes, TheLoadingPictureCoversEveryShapeOfScreen) {
    DataStatic::FirstLoadFinish = true;
    for (const auto [width, height] : {std::pair{720, 1280}, {540, 1170}, {1200, 1600}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::SetPixelSize(width, height);
        Mgr::uiMgr->Add<LoadingPanel>();
        RunFrames(2);
        const auto panel = Mgr::uiMgr->Get<LoadingPanel>();
        ASSERT_TRUE(panel);
        const Rect picture = UiSpace::ScreenRect(panel->m_panel->Bg->Owner());
        const Vec2 screen = Screen::Size();
        // Half a unit of slack on each edge absorbs rounding in the layout.
        EXPECT_LE(picture.x, 0.5f);
        EXPECT_LE(picture.y, 0.5f);
        EXPECT_GE(picture.Max().x, screen.x - 0.5f);
        EXPECT_GE(picture.Max().y, screen.y - 0.5f);
        const Rect logo = UiSpace::ScreenRect(panel->m_panel->Logo->Owner());
        const Rect motto = UiSpace::ScreenRect(*panel->m_panel->Logo->Owner().Find("../Title"));
        EXPECT_TRUE(logo.Intersection(motto).IsEmpty());
        // Closing here makes the next shape lay out a new panel.
        Mgr::uiMgr->Close<LoadingPanel>();
        RunFrames(2);
    }
    Screen::SetPixelSize(720, 1280);
}

}  // namespace
