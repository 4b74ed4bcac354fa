/*
 * Runs the visitor's offer from opening to payout. OpenUI adds the panel, Init fixes the reward
 * and wires the buttons, and Confirm hands that reward to an advert whose callback is Pay. Decline
 * closes without paying and sets its own cooldown. Whether GuideId::VipVisitor has been passed
 * decides what counts as a first visit, which changes Init, Pay and the handling of a failed
 * opening.
 */
#include "shop/panels/VIPPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/StringUtils.h"
#include "platform/CrashReports.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "progression/model/GuideManager.h"
#include "screens/hud/MainPanel.h"
#include "services/ads/RewardedAdvert.h"
#include "shop/model/ShopModel.h"
#include "shop/panels/VipNoAdPanel.h"

QUELLAN_COMPONENT(VIPPanelCom);

namespace {

bool IsFirstVisit() { return !GuideManager::isPass(GuideId::VipVisitor); }

void ComeBackIn(int seconds) {
    if (const auto hud = Mgr::uiMgr->Get<MainPanel>()) hud->ResetBuffActTime(BuffType::VIP, seconds, seconds);
}

void Pay(const BigInt& reward) {
    EvtDispatcher::Trigger(Events::OnVipLeave);
    ComeBackIn(Const::VipCD);
    const Ledger::SourceScope source(Ledger::Source::Visitor);
    DataStatic::player->AddMoney(reward, true);
    DataStatic::playerRecord->SetGFundingTimes(
        NumberUtils::SaturatedAdd(DataStatic::playerRecord->GetGFundingTimes(), 1));
    if (IsFirstVisit()) {
        GuideManager::Ins().NextGuideModel(true);
        EvtDispatcher::Trigger(Events::InspectGuide);
    }
    EvtDispatcher::Trigger(Events::RefreshGiftBagShow, {true});
    EvtDispatcher::Trigger(Events::OnCloseVIPPanel);
    Mgr::uiMgr->Close<VIPPanel>();
}

}  // namespace

void VIPPanel::OpenUI(bool) {
    const auto hud = Mgr::uiMgr->Get<MainPanel>();
    // A missing HUD and a hidden button both count as the visitor being away; the null test has to
    // come first.
    if (!hud || !hud->m_panel->VIPBtn->Owner().IsActive()) return;
    try {
        Mgr::uiMgr->Add<VIPPanel>();
    } catch (const std::exception& failure) {
        // The tutorial must not wait for a panel that will not open.
        platform::Get<platform::CrashReports>().ReportNonFatal(Log::Describe(failure));
        // On later visits the report is enough. On the first, the guide is marked as passed so
        // that it can move on.
        if (!IsFirstVisit()) return;
        GuideManager::Ins().PassGuide(GuideId::VipVisitor);
        EvtDispatcher::Trigger(Events::InspectGuide);
    }
}

void VIPPanel::Init() {
    HoldMask();
    CloseOn(m_panel->CloseBtn);
    m_panel->CancelBtn->onClick.Set(Bind(this, &VIPPanel::Decline));
    m_panel->ConfirmBtn->OnClickCB = Bind(this, &VIPPanel::Confirm);
    m_panel->GetBtn->onClick.Set([] { Mgr::uiMgr->Add<VipNoAdPanel>(); });
    // VipNoAdPanel triggers this after a purchase, so the offer can vanish while this panel stays
    // open.
    Listen(Events::OnUpdateVIPPanelGetNoAd, Bind(this, &VIPPanel::UpdateNoAdOffer));

    // The larger of a share of the income and VipMoneyMin. With no income the share is 0, so the
    // player is offered the minimum.
    rewardMoney_ = std::max(NumberUtils::Mutifloat(DataStatic::player->GetSumIncome(), Const::VipMoneyPer),
                            BigInt(Const::VipMoneyMin));
    m_panel->Num->SetText(StringUtils::GetNumStr(rewardMoney_));
    m_panel->MoneyIcon->SetSprite(ShopItemInfo::GetIconUrl(ShopItemType::Money));
    UpdateNoAdOffer();
    if (IsFirstVisit()) {
        GuideManager::Ins().StartGuide(GuideId::VipVisitor, &m_panel->ConfirmBtn->Owner());
    } else {
        RewardedAdvert::ReportShown("VIP");
    }
}

void VIPPanel::UpdateNoAdOffer() {
    const ShopModel& shop = *DataStatic::shop;
    SetShown(m_panel->NoAdRoot, GuideManager::isPass(GuideId::OrdersLearnt) && !shop.HasNoad() &&
                                    shop.GetFirstOnSale(ShopItemType::VipNoAD));
}

void VIPPanel::Decline() {
    CloseSelf();
    ComeBackIn(DataStatic::shop->HasNoad() ? Const::VipNoADCD : Const::RefreshVipCD);
    EvtDispatcher::Trigger(Events::OnCloseVIPPanel);
}

void VIPPanel::Confirm() {
    // Captures the amount by value and not the panel, so Pay gives what was shown even if the
    // income has changed by the time the advert ends.
    RewardedAdvert::Watch("VIP", Unowned([reward = rewardMoney_] { Pay(reward); }));
}
