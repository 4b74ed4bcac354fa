/*
 * Drives the panel for building the workshop. A routine that ticks every second and two events all
 * lead to UpdateInfo, which chooses between the offer to build, the progress of a build and the
 * handover to WorkShopPanel. The manager's completion time steers it: above 0 a build is running,
 * exactly 0 means that it is due to be completed, and below 0 leaves the offer. The buttons change
 * the manager or the player.
 */
#include "features/workshop/panels/WorkShopBuildPanel.h"

#include "data/Const.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/workshop/model/WorkshopManager.h"
#include "features/workshop/panels/WorkShopPanel.h"
#include "framework/utils/NumberUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "services/ads/RewardedAdvert.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/panels/GemPrice.h"

QUELLAN_COMPONENT(WorkShopBuildPanelCom);

namespace {

constexpr const char* kPlacement = "WorkShopBuildAccept";

WorkshopManager& Workshop() { return WorkshopManager::Inst(); }

void ShortenBuild() {
    // Adds to the time gained from earlier adverts, and saturates instead of overflowing.
    Workshop().SetAccelTime(NumberUtils::SaturatedAdd(Workshop().GetAccelTime(), Const::WSAcceptTime));
    // If the advert used up the rest of the wait, the building is completed here, and the save and
    // the event below are skipped.
    if (Workshop().GetUnlockCompleteTime() == 0) return Workshop().UnlockWorkShop();
    DataStatic::player->Save();
    EvtDispatcher::Trigger(Events::RefreshWorkShop);
}

}  // namespace

void WorkShopBuildPanel::Init() {
    HoldMask();
    CloseOn(m_panel->CloseBtn);
    m_panel->BuildBtn->onClick.Add(Bind(this, &WorkShopBuildPanel::BuildWorkShop));
    m_panel->AcceptBtn->onClick.Add(Bind(this, &WorkShopBuildPanel::GemPass));
    m_panel->ADBtn->OnClickCB = Unowned([] { RewardedAdvert::Watch(kPlacement, ShortenBuild); });
    Listen(Events::RefreshWorkShop, Bind(this, &WorkShopBuildPanel::UpdateInfo));
    Listen(Events::OnCurrencyChange, Bind(this, &WorkShopBuildPanel::UpdateInfo));
    StartRoutine(CountDown());

    // UpdateInfo closes the panel when the workshop is already unlocked, so the guide is touched
    // only while the panel is still open.
    if (!IsOpen() || GuideManager::isPass(GuideId::BuildWorkshop)) return;
    if (Workshop().GetUnlockCompleteTime() > 0) {
        // There is no build button left to point at.
        GuideManager::Ins().PassGuide(GuideId::BuildWorkshop);
        GuideManager::Ins().FinishGuide(false);
    } else {
        GuideManager::Ins().StartGuide(GuideId::BuildWorkshop, m_panel->BuildBtn->OwnerRef());
    }
}

Routine WorkShopBuildPanel::CountDown() {
    for (;;) {
        UpdateInfo();
        co_await Seconds(1);
    }
}

void WorkShopBuildPanel::UpdateInfo() {
    // Completing the building raises an event that comes back here and closes the panel.
    const double remaining = Workshop().GetUnlockCompleteTime();
    if (remaining == 0) Workshop().UnlockWorkShop();
    // When the unlock above has closed the panel through the event, this stops the outer call from
    // adding WorkShopPanel a second time.
    if (!IsOpen()) return;

    if (Workshop().IsUnlocked()) {
        CloseSelf();
        Mgr::uiMgr->Add<WorkShopPanel>();
    } else if (remaining > 0) {
        // The price is kept so that GemPass charges what was last shown.
        costGem_ = m_panel->ShowProgress(remaining, Workshop().GetMaxUnlockTime());
        // UpdateInfo runs every second, but the flag lets the advert be reported once per panel,
        // when progress first shows.
        if (!std::exchange(hasReportedAdvert_, true)) RewardedAdvert::ReportShown(kPlacement);
    } else {
        m_panel->ShowOffer("WorkShopPanel_Unlock", Workshop().GetMaxUnlockTime(), Const::WorkShopUnlockCost);
    }
}

void WorkShopBuildPanel::BuildWorkShop() {
    const Ledger::SourceScope source(Ledger::Source::Building);
    DataStatic::player->AddMoney(-Const::WorkShopUnlockCost, true);
    Workshop().StartUnlock();
    GuideManager::Ins().CompleteStep(GuideId::BuildWorkshop);
}

void WorkShopBuildPanel::GemPass() {
    const Ledger::SourceScope source(Ledger::Source::Building);
    // The unlock depends on the payment going through. Otherwise the method leaves before the
    // analytics event.
    if (!IsOpen() || !GemPrice::PayOrVisitShop(costGem_)) return;
    Mgr::analyMgr->Event(Const::DM_T_WorkShop_SkipAll);
    Workshop().UnlockWorkShop();
}
