/*
 * Starts a timed build for money, then lets the player shorten it with adverts or finish it for
 * gems. The one-second CountDown, currency changes and the market's own event all lead to
 * UpdateInfo, which chooses between the offer, the progress view and the switch to
 * SupermarketPanel. The click handlers only change the player's and the market's state and leave
 * the redrawing to it.
 */
#include "features/supermarket/panels/SupermarketBuildPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "features/supermarket/model/SuperMarketModel.h"
#include "features/supermarket/panels/SupermarketPanel.h"
#include "framework/utils/NumberUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "services/ads/RewardedAdvert.h"
#include "shop/panels/GemPrice.h"

QUELLAN_COMPONENT(SupermarketBuildPanelCom);

namespace {

constexpr const char* kPlacement = "SupermarketBuildAccept";

SuperMarketModel& Market() { return *DataStatic::player->SMModel(); }
bool IsStarted() { return Market().GetUnlockCompleteTime() != SuperMarketModel::kNotStarted; }

void ShortenBuild() {
    // Each advert adds to the time already won, and the saturated sum stops at the type's limit
    // instead of wrapping round.
    Market().SetAccelTime(NumberUtils::SaturatedAdd(Market().GetAccelTime(), Const::SupermarketAcceptTime));
    DataStatic::player->Save();
    EvtDispatcher::Trigger(Events::UpdateSupermarketInfo);
}

}  // namespace

void SupermarketBuildPanel::Init() {
    HoldMask();
    CloseOn(m_panel->CloseBtn);
    m_panel->BuildBtn->onClick.Add(Bind(this, &SupermarketBuildPanel::OnClickBuild));
    m_panel->AcceptBtn->onClick.Add(Bind(this, &SupermarketBuildPanel::OnClickFinish));
    m_panel->ADBtn->OnClickCB = Unowned([] { RewardedAdvert::Watch(kPlacement, ShortenBuild); });
    Listen(Events::UpdateSupermarketInfo, Bind(this, &SupermarketBuildPanel::UpdateInfo));
    Listen(Events::OnCurrencyChange, Bind(this, &SupermarketBuildPanel::UpdateInfo));
    StartRoutine(CountDown());

    // The guide runs only for a player who has neither started the build nor passed this step.
    if (IsStarted() || GuideManager::isPass(GuideId::BuildSupermarket)) return;
    GuideManager::Ins().PassGuide(GuideId::UnlockSupermarket);
    GuideManager::Ins().StartGuide(GuideId::BuildSupermarket, m_panel->BuildBtn->OwnerRef());
}

Routine SupermarketBuildPanel::CountDown() {
    for (;;) {
        UpdateInfo();
        co_await Seconds(1);
    }
}

void SupermarketBuildPanel::UpdateInfo() {
    // Should an event arrive after CloseSelf, this keeps it from adding SupermarketPanel a second
    // time.
    if (!IsOpen()) return;
    if (Market().IsUnlocked()) {
        CloseSelf();
        Mgr::uiMgr->Add<SupermarketPanel>();
        return;
    }
    // Its event brings the panel back here.
    if (Market().GetUnlockCompleteTime() == 0) return Market().Unlocked();

    const int seconds = Market().GetMaxUnlockTime();
    // Zero was handled above as a finished build, so kNotStarted has to be a different value for
    // the offer to appear.
    if (!IsStarted()) {
        return m_panel->ShowOffer("SupermarketBuildPanel_UnlockSupermarket", seconds, Const::SupermarketUnlockCost);
    }
    // Refreshed on each tick; OnClickFinish charges the amount stored here.
    costGem_ = m_panel->ShowProgress(Market().GetUnlockCompleteTime(), seconds);
    // The exchange limits the report to one for each panel, although this line runs every second.
    if (!std::exchange(hasReportedAdvert_, true)) RewardedAdvert::ReportShown(kPlacement);
}

void SupermarketBuildPanel::OnClickBuild() {
    const Ledger::SourceScope source(Ledger::Source::Building);
    DataStatic::player->AddMoney(-Const::SupermarketUnlockCost, true);
    Market().StartUnlock();
    if (!GuideManager::isPass(GuideId::BuildSupermarket)) GuideManager::Ins().NextGuideModel(true);
}

void SupermarketBuildPanel::OnClickFinish() {
    const Ledger::SourceScope source(Ledger::Source::Building);
    // The order of the tests matters: a closed panel charges nothing, and the build ends only
    // after the payment succeeds.
    if (IsOpen() && GemPrice::PayOrVisitShop(costGem_)) Market().Unlocked();
}
