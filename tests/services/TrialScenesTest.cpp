#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "framework/reddot/RedPointCom.h"
#include "services/system/panels/LoadingPanel.h"
#include "services/system/panels/QuitPanel.h"
#include "support/game/EventSpy.h"
#include "support/game/NewGame.h"

namespace {

using TrialScenes = NewGame;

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
    EXPECT_TRUE(panel->m_panel->Desc->IsActiveSelf());

    panel->SetLoadingProgress(1);
    RunSeconds(2);
    EXPECT_FALSE(Mgr::uiMgr->Get<LoadingPanel>());
    EXPECT_EQ(removed.heard.size(), 1);
}

}  // namespace
