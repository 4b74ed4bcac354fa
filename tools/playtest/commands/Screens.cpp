// Short cuts around the main screen.

#include "../Condition.h"
#include "../Hand.h"
#include "../Sight.h"
#include "framework/localization/Localize.h"
#include "screens/popups/PromptPopPanel.h"
#include "screens/popups/WaitingPanel.h"

PLAYTEST_COMMAND(Dismiss, "dismiss") {
    constexpr int kMostTries = 60;
    constexpr double kSecondsToSettle = 0.7;
    for (int i = 0; i < kMostTries; ++i) {
        play.Wait(kSecondsToSettle);
        const std::string top = Sight::TopPanel();
        if (top == "MainPanel") return;
        if (top == "GetPropsPanel") {
            Hand::Press(play, "GetPropsPanel/Center/Btn");
        } else if (top == "ChestOpenPanel") {
            Hand::Press(play, Sight::Middle(*Sight::Find(top)));
        } else {
            Hand::Back(play);
        }
    }
    throw StepFailure("the screen did not clear: " + StateJson(play));
}

PLAYTEST_COMMAND(Hint, "hint") { PromptPopPanel::ShowStr(Localize(words.Word())); }

PLAYTEST_COMMAND(Waiting, "waiting") { Mgr::uiMgr->Add<WaitingPanel>(); }
