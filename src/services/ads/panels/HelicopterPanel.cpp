/*
 * Offers the helicopter's flight, with the sum supplied from outside through an event. Accepting
 * only hides the HUD's button and sends the helicopter off; no money is paid here.
 */
#include "services/ads/panels/HelicopterPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "framework/utils/AppUtils.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "screens/hud/MainPanel.h"

QUELLAN_COMPONENT(HelicopterPanelCom);

void HelicopterPanel::OpenUI() {
    Mgr::uiMgr->Add<HelicopterPanel>();
    // Triggered after the panel is added, because the answer comes through SetRewardMoney and
    // needs a panel to write to.
    EvtDispatcher::Trigger(Events::OnInitHelicopterPanelData);
}

void HelicopterPanel::Init() {
    constexpr int kOfferUntilNamed = 150;
    const ThemeType theme = DataStatic::player->GetCurrentNormalChapter()->GetThemeType();
    m_panel->Body->SetSprite(AppUtils::GetThemeSprite(ThemeImgType::HelicopterBody, theme));
    m_panel->MoneyIcon->SetSprite(AppUtils::GetThemeSprite(ThemeImgType::Money, theme));
    // A placeholder, so the text is filled until the helicopter names its sum.
    SetRewardMoney(kOfferUntilNamed);
    CloseOn(m_panel->CancelBtn);
    CloseOn(m_panel->CloseBtn);
    m_panel->ConfirmBtn->openLight = true;
    OfferOn(*m_panel->ConfirmBtn);
}

void HelicopterPanel::SetRewardMoney(const BigInt& money) { m_panel->Num->SetText(StringUtils::GetNumStr(money)); }

void HelicopterPanel::Grant() {
    // Touches the HUD and not this panel's view, which may be gone by then.
    if (const auto hud = Mgr::uiMgr->Get<MainPanel>()) hud->SetHelicopterBtnShown(false);
    EvtDispatcher::Trigger(Events::OnHelicopterMove);
}
