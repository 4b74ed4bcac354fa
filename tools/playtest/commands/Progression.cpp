// Past the pop-ups that greet a launch, and into the screens that nothing in the game starts.

#include "../Hand.h"
#include "../Play.h"
#include "../Sight.h"
#include "engine/core/Clock.h"
#include "engine/render/Screen.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/panels/GuidePanel.h"
#include "progression/panels/TutorialPanel.h"

// Succeeds once the HUD or the guide is on top, and closes whatever else is there one panel at a
// time. Sixty tries of 0.6 seconds give it at least 36 seconds of waiting before it fails.
PLAYTEST_COMMAND(Dismiss, "dismiss") {
    constexpr int kMostTries = 60;
    constexpr double kSettleSeconds = 0.6;
    for (int tries = 0; tries < kMostTries; ++tries) {
        // Waits before looking, so that each try judges the panel left by the press before it.
        play.Wait(kSettleSeconds);
        const std::string top = Sight::TopPanel();
        if (top == "MainPanel" || top == "GuidePanel") return;
        if (top == "GetPropsPanel" || top == "ChestOpenPanel" || top == "CloudPanel") {
            // These are closed by a press in the middle of the screen.
            Hand::Press(play, Vec2(Screen::Width(), Screen::Height()) / 2.0f);
        } else if (top == "OfflinePanel") {
            Hand::TryPress(play, Sight::Find("OfflinePanel/CloseBtn"));
        } else {
            Hand::Back(play);
        }
    }
    throw StepFailure(Sight::TopPanel() + " will not go away");
}

PLAYTEST_COMMAND(CloseGuide, "close-guide") { GuidePanel::Dismiss(); }

PLAYTEST_COMMAND(StepTutorial, "step-tutorial") { TutorialMgr::AddNewTutorial(); }

PLAYTEST_COMMAND(RechargeActivity, "recharge-activity") {
    // The activity began yesterday and ends in a week, so the present falls inside it. Doubled
    // braces come out as single ones in the JSON.
    DataStatic::player->UpdateSpecialActivity(
        fmt::format(R"({{"Infos": [{{"ActivityId": 2, "BeginTime": "{}", "FinishTime": "{}", "Duration": 3}}]}})",
                    Clock::Now().AddDays(-1).ToString(), Clock::Now().AddDays(7).ToString()));
    play.Wait(1);
    EvtDispatcher::Trigger(Events::InspectGuide);
}
