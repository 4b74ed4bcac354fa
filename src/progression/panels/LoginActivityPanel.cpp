/*
 * Runs the login calendar: opening the panel signs the player in if the day allows it, draws the
 * days and starts handing out the reward. canGet_ ties the parts together: while it is true the
 * panel refuses to close by its buttons, and the day's tick is held back. HandOut clears it at its
 * end and redraws.
 */
#include "progression/panels/LoginActivityPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "progression/model/MissionManager.h"
#include "progression/panels/ActivityManager.h"
#include "screens/popups/GetPropsPanel.h"

QUELLAN_COMPONENT(LoginActNodeCom);
QUELLAN_COMPONENT(LoginActivityPanelCom);

namespace {

constexpr float kFarDayAlpha = 0.6f;
constexpr float kRevealDelay = 0.25f;

}  // namespace

void LoginActNode::UpdateView(int index, const LoginActivityModel& day) {
    m_panel->TitleTxt->SetText(Localize("LoginActivityPanel_Day", index + 1));
    m_panel->IconImg->SetSprite(day.Icon());

    // A description of "-1" stands for no text: the day shows its first reward's icon and amount
    // instead.
    const bool showsAmount = day.Desc() == "-1";
    SetShown(m_panel->BotIconImg, showsAmount);
    if (showsAmount) {
        const PropModel& reward = *day.Rewards().at(0);
        m_panel->BotIconImg->SetSprite(reward.GetIconUrl());
        m_panel->BotTextTxt->SetText("+" + DataStatic::player->GrantedAmount(reward).ToString());
    } else {
        m_panel->BotTextTxt->SetText(Localize(day.Desc()));
    }

    const float alpha = day.IsShow() ? 1 : kFarDayAlpha;
    m_panel->IconImg->SetColor(Color::White().WithAlpha(alpha));
    m_panel->Bottom->GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha);
}

void LoginActivityPanel::OpenUI() { Mgr::uiMgr->Add<LoginActivityPanel>(); }

void LoginActivityPanel::Init() {
    HoldMask();
    m_panel->MaskBtn->onClick.Set(Bind(this, &LoginActivityPanel::CloseUI));
    m_panel->CloseBtn->onClick.Set(Bind(this, &LoginActivityPanel::CloseUI));
    // The cells already laid out in the panel set the calendar's length, which the sign-in count
    // is compared with below.
    for (const auto& cell : m_panel->Content->Children()) days_.push_back(EmbedRow<LoginActNode>(cell));

    // Signing in stamps the missions' date, after which their new day would go unnoticed.
    MissionManager::Inst().StartNewDayIfDue();
    PlayerRecordModel& record = *DataStatic::playerRecord;
    // With seven cells, a count of 7 on a day that can still be signed starts the calendar over.
    // This must come before Signup, which uses up the day.
    if (record.GetSignupDays() >= std::ssize(days_) && record.CanSignup()) record.RetSignupDays();
    canGet_ = record.Signup();
    UpdateView();
    if (canGet_) StartRoutine(HandOut(LoginActivityModel(record.GetSignupDays() - 1, true).Rewards()));
}

void LoginActivityPanel::UpdateView() {
    const int signedIn = DataStatic::playerRecord->GetSignupDays();
    // Once signed in, the count includes today: a count of 3 highlights index 2. If nothing was
    // signed now, index 3, the next day to come, is highlighted.
    const int inTurn = canGet_ ? signedIn - 1 : signedIn;
    for (int day = 0; day < std::ssize(days_); ++day) {
        days_[day]->UpdateView(day, LoginActivityModel(day, day <= signedIn));
        days_[day]->SetSelect(day == inTurn);
        // While today's gift is being handed out, its day shows the highlight alone.
        days_[day]->SetClaimed(!canGet_ && day < signedIn);
    }
}

// The list is taken by value so that the coroutine still owns it after the wait, when the caller's
// temporary is gone.
Routine LoginActivityPanel::HandOut(PropList rewards) {
    {
        // Closed before the wait: whatever is bought meanwhile is not the gift's.
        const Ledger::SourceScope source(Ledger::Source::Login);
        DataStatic::player->AddProp(rewards, false);
    }
    // Paid and saved before the wait, so the reward does not depend on the reveal being reached.
    DataStatic::player->Save();
    // A single chest among the rewards skips both the wait and the reveal panel.
    if (std::ranges::none_of(rewards, &PropModel::IsChest)) {
        co_await RealSeconds(kRevealDelay);
        GetPropsPanel::OpenUI(rewards, true, Localize("LoginActivityPanel_Title"), {});
    }
    canGet_ = false;
    UpdateView();
}

void LoginActivityPanel::CloseUI() {
    if (!canGet_) CloseSelf();
}

void LoginActivityPanel::Close() {
    for (const auto& day : days_) day->Dispose();
    UIPanel::Close();
    // Comes last, so that the next activity is asked for only after this panel has closed.
    ActivityManager::Inst().NextActivityUI();
}
