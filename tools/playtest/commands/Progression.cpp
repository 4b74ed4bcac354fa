// Ways into the screens that nothing in the game starts yet.

#include "../Play.h"
#include "../Script.h"
#include "engine/core/Clock.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/panels/TutorialPanel.h"

PLAYTEST_COMMAND(StepTutorial, "step-tutorial") { TutorialMgr::AddNewTutorial(); }

PLAYTEST_COMMAND(RechargeActivity, "recharge-activity") {
    DataStatic::player->UpdateSpecialActivity(
        fmt::format(R"({{"Infos": [{{"ActivityId": 2, "BeginTime": "{}", "FinishTime": "{}", "Duration": 3}}]}})",
                    Clock::Now().AddDays(-1).ToString(), Clock::Now().AddDays(7).ToString()));
    play.Wait(1);
    EvtDispatcher::Trigger(Events::InspectGuide);
}
