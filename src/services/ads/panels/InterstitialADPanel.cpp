/*
 * Opens a short break before an interstitial and pays the player once the advert closes. The first
 * tap asks for the advert, its closing calls Pay, and the redrawn panel then shows the sum until
 * another tap closes it. The flag paid_ steers all of this: what a tap does, which text is drawn
 * and whether money may still be added.
 */
#include "services/ads/panels/InterstitialADPanel.h"

#include "data/ConstStr.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "screens/hud/MainPanel.h"
#include "services/ads/GameADManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/model/ShopModel.h"

QUELLAN_COMPONENT(InterstitialADPanelCom);

void InterstitialADPanel::OpenPanel() {
    if (DataStatic::shop->HasNoad() || !Mgr::uiMgr->IsTop<MainPanel>()) return;
    if (!GuideManager::isPass(GuideId::FirstManager)) return;
    if (!Mgr::adMgr->IsInterstitialADReady()) return Log::Warning("InterstitialAD Not Ready!");

    // Compared with InsterCD, and the panel opens from exactly that many seconds on.
    const double sinceLast =
        TimeUtils::GetTimeSub(Clock::Now(), TimeUtils::GetDateTime(DataStatic::InsterLastOpenTime));
    if (sinceLast >= DataStatic::InsterCD) Mgr::uiMgr->Add<InterstitialADPanel>();
}

InterstitialADPanel::InterstitialADPanel() {
    uiLayer = eUILayer::Pop;
    canBack = false;
}

void InterstitialADPanel::Init() {
    // The last tip is held back.
    tip_ = Random::Range(0, static_cast<int>(ConstStr::InterstitialADDescs.size()) - 1);
    // Fixed at opening, so the sum paid and the sum shown are the same even if income changes
    // during the advert.
    money_ = DataStatic::player->GetAllUnlockedMachineIncome();
    HoldMask();
    m_panel->Mask->onClick.Add(Bind(this, &InterstitialADPanel::OnTap));
    m_panel->DescNode->onClick.Add(Bind(this, &InterstitialADPanel::OnTap));
    Draw();
}

void InterstitialADPanel::Close() {
    // Done on closing, whether or not the advert was watched.
    DataStatic::RefreshInsterCD();
    UIPanel::Close();
}

void InterstitialADPanel::OnTap() {
    if (paid_) return CloseSelf();
    Mgr::analyMgr->Event("IV_S");
    // With no advert loaded Pay runs at once, so the player is still paid.
    Mgr::adMgr->TryShowInterstitialAD("IV_G", Bind(this, &InterstitialADPanel::Pay));
}

void InterstitialADPanel::Pay() {
    // A second tap, just before the advert appears, finds none ready and comes here too.
    if (std::exchange(paid_, true)) return;
    // Has to stay a named local: it marks the money as advert income for as long as it lives,
    // which must cover AddMoney.
    const Ledger::SourceScope source(Ledger::Source::Advert);
    DataStatic::player->AddMoney(money_, true);
    Draw();
}

// One tip_ indexes both text lists, so each description needs its reward text at the same
// position.
void InterstitialADPanel::Draw() {
    m_panel->Content->SetText(
        Localize((paid_ ? ConstStr::InterstitialADRewards : ConstStr::InterstitialADDescs)[tip_]));
    m_panel->MoneyNum->SetText(StringUtils::GetNumStr(money_));
    SetShown(m_panel->MoneyNum, paid_);
    m_panel->MoneyIcon->SetActive(paid_);
    m_panel->RewardBox->SetActive(!paid_);
    m_panel->ADIcon->SetActive(!paid_);
}
