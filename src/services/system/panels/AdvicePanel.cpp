/*
 * Runs the suggestion form, which either sends the typed text as an analytics event or moves the
 * player to their mail program. Both ways close the form, but sending an empty text does nothing
 * and leaves it open.
 */
#include "services/system/panels/AdvicePanel.h"

#include "data/Const.h"
#include "engine/scene/ComponentRegistry.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "screens/popups/PromptPopPanel.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/system/FeedbackMail.h"

QUELLAN_COMPONENT(AdvicePanelCom);

void AdvicePanel::Init() {
    HoldMask();
    CloseOn(m_panel->CloseBtn);
    m_panel->SendBtn->onClick.Add(Bind(this, &AdvicePanel::SendCB));
    m_panel->MailBtn->onClick.Add(Bind(this, &AdvicePanel::JumpToMail));
}

void AdvicePanel::SendCB() {
    constexpr int kThankYouGems = 10;
    const std::string advice = m_panel->Input->GetText();
    if (advice.empty()) return;
    Mgr::analyMgr->Event("ADVICE", advice);
    CloseSelf();

    PlayerRecordModel& record = *DataStatic::playerRecord;
    if (record.GetIsAdvice()) return PromptPopPanel::ShowStr(Localize("AdvicePanel_Thank"));
    record.SetIsAdvice(true);
    // The flag is stored before the gems are added, so an interruption in between can lose the
    // reward but not grant it twice.
    record.Save();
    PromptPopPanel::ShowStr(Localize("AdvicePanel_Thank10"));
    // Must stay in scope while AddProp runs, so that the gems count as feedback.
    const Ledger::SourceScope source(Ledger::Source::Feedback);
    DataStatic::player->AddProp(PropModel::New(Const::Gem, kThankYouGems), true);
}

void AdvicePanel::JumpToMail() {
    OpenFeedbackMail();
    CloseSelf();
}
