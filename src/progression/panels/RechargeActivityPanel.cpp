/*
 * Shows the reward tiers of the recharge activity, and runs the HUD button that opens them. No
 * class here stores the activity: panel, rows and button fetch it through Activity() whenever they
 * draw. The panel passes the reward lists to its rows, and a row's position is also the tier index
 * for its threshold, its stage and its claim.
 */
#include "progression/panels/RechargeActivityPanel.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/utils/AppUtils.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/ActivityAnalytics.h"
#include "progression/model/GuideManager.h"
#include "progression/model/SpecialActivityModel.h"
#include "progression/panels/ChristmasGiftRewardNode.h"
#include "shop/panels/ShopPanel.h"

QUELLAN_COMPONENT(ItemNodeCom);
QUELLAN_COMPONENT(RechargeActivityPanelCom);
QUELLAN_COMPONENT(ActivntyBtnCom);

namespace {

/// Null while there is none.
std::shared_ptr<RechargeActivityModel> Activity() {
    // Null both when the player has no such activity and when the one found is of another type.
    return std::dynamic_pointer_cast<RechargeActivityModel>(
        DataStatic::player->GetSpecialActivityInfoById(SpecialActivityID::Recharge));
}

std::string StoreMoney(double amount) { return fmt::format("{}{:.2f}", AppUtils::GetSymbol(), amount); }
// Month first and without leading zeros: 4 March 2024 gives 3/4/2024.
std::string ShortDate(DateTime date) { return fmt::format("{}/{}/{}", date.Month(), date.Day(), date.Year()); }

void GoToRecharge() { ShopPanel::OpenUI(Const::Gem3ShopId, true); }

}  // namespace

void ItemNode::Init() {
    m_panel->GetBtn->onClick.Set(Bind(this, &ItemNode::GetReward));
    // Below the threshold the button is not interactable, and a tap on it opens the shop instead
    // of claiming.
    m_panel->GetBtn->onClickDisModel = GoToRecharge;
}

void ItemNode::UpdateView(int index, const PropList& rewards) {
    index_ = index;
    // Rows get their data from Refresh, which returns early without an activity, so this relies on
    // there being one.
    const auto activity = Activity();
    // The condition is in gems and the recharge value in money, so it is converted before the two
    // are compared.
    const double threshold = AppUtils::GemToCash(activity->Condition().at(index));
    const bool reached = activity->RechargeValue() >= threshold;
    m_panel->Title->SetText(
        Localize("RechargeActivityPanel_Desc", StoreMoney(activity->RechargeValue()), StoreMoney(threshold)));
    SetShown(m_panel->GetBtn, !activity->GetIndexStage(index));
    m_panel->GetBtn->SetInteractable(reached);
    m_panel->GetBtn->SetTitle(Localize(reached ? "Common_Claim" : "Common_VIEW"));
    m_panel->Rewards->SetData<ChristmasGiftRewardNode>(rewards);
}

void ItemNode::GetReward() {
    DataStatic::player->GetActivityReward(SpecialActivityID::Recharge, index_);
    // Tiers count from 0 in the code and from 1 in the report: index 0 is sent as
    // SpecialOffer_g_reward1.
    ReportActivityEvent(fmt::format("SpecialOffer_g_reward{}", index_ + 1));
}

void RechargeActivityPanel::Init() {
    HoldMask();
    CloseOn(m_panel->CloseBtn);
    Listen(Events::RefreshRechargeActivityPanel, Bind(this, &RechargeActivityPanel::Refresh));
    ReportActivityEvent("SpecialOffer_open");
    Refresh();
}

void RechargeActivityPanel::Refresh() {
    const auto activity = Activity();
    if (!activity) return;
    m_panel->Time->SetText(ShortDate(activity->GetOpenTime()) + " - " + ShortDate(activity->GetEndTime()));
    m_panel->Content->SetData<ItemNode>(activity->Rewards());
}

void ActivntyBtnCom::Init() {
    Button->onClick.Set([] { Mgr::uiMgr->Add<RechargeActivityPanel>(); });
    Listen(Events::InspectGuide, Bind(this, &ActivntyBtnCom::Refresh));
    Listen(Events::ChangeLanguage, Bind(this, &ActivntyBtnCom::Refresh));
    Refresh();
}

void ActivntyBtnCom::OnUpdate() {
    sinceTick_ += Clock::DeltaTime();
    if (sinceTick_ < 1) return;
    // Subtracting keeps the remainder, so the ticks do not drift. After a frame of 3.5 seconds 2.5
    // are left, and the next two frames refresh as well.
    sinceTick_ -= 1;
    Refresh();
}

void ActivntyBtnCom::Refresh() {
    const auto activity = GuideManager::isPass(GuideId::FirstManager) ? Activity() : nullptr;
    // The exchange phase counts as running too, so the button stays while rewards can be received;
    // its text then says so instead of counting down.
    const bool isRunning = activity && (activity->isOpening() || activity->isExchanging());
    Owner().SetActive(isRunning);
    if (!isRunning) return;
    TimeText->SetText(activity->isOpening() ? TimeUtils::GetTimeStr_Christmas(activity->GetDuration(), false)
                                            : Localize("Common_Receive"));
}
