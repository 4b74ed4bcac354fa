#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "framework/reddot/RedPointCom.h"
#include "services/system/panels/QuitPanel.h"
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

}  // namespace
