#include "services/system/SaveNoticeHandler.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/localization/Localize.h"
#include "framework/save/SaveTransaction.h"
#include "screens/hud/MainPanel.h"
#include "screens/popups/PromptPopPanel.h"
#include "services/system/panels/SaveNoticePanel.h"

QUELLAN_COMPONENT(SaveNoticeHandler);

void SaveNoticeHandler::OnUpdate() {
    if (!Mgr::inited) return;
    if (!SaveTransaction::IsSaving()) {
        wasFailing_ = true;
        auto notice = Mgr::uiMgr->Get<SaveNoticePanel>();
        if (!notice) notice = Mgr::uiMgr->Add<SaveNoticePanel>();
        // A menu or the guide has the whole screen, and the notice waits for the player to come back to the factory.
        const bool onHud = Mgr::uiMgr->IsTop<MainPanel>();
        if (onHud != notice->IsShown()) onHud ? notice->Show() : notice->Hide();
    } else if (std::exchange(wasFailing_, false)) {
        Mgr::uiMgr->Close<SaveNoticePanel>();
        PromptPopPanel::ShowStr(Localize("SaveNotice_Saved"));
    }
}
