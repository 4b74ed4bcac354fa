// Short cuts to the shared pop-ups.

#include "../Play.h"
#include "framework/localization/Localize.h"
#include "screens/popups/PromptPopPanel.h"
#include "screens/popups/WaitingPanel.h"

// The word is a localization key, and the hint shows its text in the current language.
PLAYTEST_COMMAND(Hint, "hint") { PromptPopPanel::ShowStr(Localize(words.Word())); }

PLAYTEST_COMMAND(Waiting, "waiting") { Mgr::uiMgr->Add<WaitingPanel>(); }
