/*
 * Works out what a manager's next level lacks in cards and order coins, prices the gap in gems and
 * sells it. SetManager computes the gaps and the price once; later currency changes reach only
 * RefreshUi, which compares the gems held with that fixed price. Buying tops up both resources by
 * the stored gaps and then has an open DetailsPanel perform the upgrade.
 */
#include "screens/managers/ResourceNotEnoughPanel.h"

#include "data/ImgNameConst.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ManagerModel.h"
#include "framework/audio/AudioManager.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "screens/machines/UpgradeLooks.h"
#include "screens/managers/DetailsPanel.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/panels/ShopPanel.h"

QUELLAN_COMPONENT(ResourceNotEnoughPanelCom);

namespace {

/// By rarity.
constexpr std::array kGemsPerCard{25, 75, 60};

}  // namespace

void ResourceNotEnoughPanel::Init() {
    HoldMask();
    CloseOn(m_panel->CloseBtn);
    m_panel->BuyBtn->onClick.Add(Bind(this, &ResourceNotEnoughPanel::OnClickBuyBtn));
    m_panel->BuyBtn->onClickDisModel = [] { ShopPanel::OpenUI("Gem2", true); };
    m_panel->JumpBtn->onClick.Add([] { ShopPanel::OpenUI("EpicChest", true); });
    Listen(Events::OnCurrencyChange, Bind(this, &ResourceNotEnoughPanel::RefreshUi));
}

void ResourceNotEnoughPanel::SetManager(std::shared_ptr<ManagerModel> manager) {
    manager_ = std::move(manager);
    // A resource the player has enough of gives a gap of 0 through max, so a surplus of cards
    // never lowers the price of the coins. A missing coin adds one gem: 40 coins and 2 cards at
    // star 0 make 40 + 2 * 25 = 90.
    const int coinCost = manager_->GetCurrentUpgradeCost().GetRes(eRes::OrderCoin).ToInt();
    gapCard_ = std::max(0, manager_->GetCurrentUpgradeCard() - manager_->GetUnusedCardNum());
    coinGap_ = std::max(0, coinCost - DataStatic::player->GetOrderCoin());
    needGem_ = coinGap_ + gapCard_ * kGemsPerCard.at(manager_->GetStar());

    m_panel->cardSet->SetSprite(ImgNameConst::CardQuality.at(manager_->GetStar()));
    SetShown(m_panel->CardLygp, gapCard_ > 0);
    SetShown(m_panel->OrderCoinLygp, coinGap_ > 0);
    m_panel->CardTxt->SetText(ToText(gapCard_));
    m_panel->OrderCoinTxt->SetText(ToText(coinGap_));
    m_panel->PriceTxt->SetText(ToText(needGem_));
    RefreshUi();
}

void ResourceNotEnoughPanel::RefreshUi() { m_panel->BuyBtn->SetInteractable(DataStatic::player->GetGem() >= needGem_); }

void ResourceNotEnoughPanel::OnClickBuyBtn() {
    PlayerModel& player = *DataStatic::player;
    const Ledger::SourceScope source(Ledger::Source::Store);
    player.SetGem(player.GetGem() - needGem_, true);
    Mgr::analyMgr->Event("DM_T_Manager_NoResource");
    // Cards and coins must both arrive before the level-up click below, which would otherwise
    // still find the manager short of them. Without an open DetailsPanel they simply stay with the
    // player.
    manager_->SetUnusedCardNum(manager_->GetUnusedCardNum() + gapCard_);
    player.SetOrderCoin(player.GetOrderCoin() + coinGap_, true);
    if (const auto details = Mgr::uiMgr->Get<DetailsPanel>()) details->OnClickLevelUpBtn();
    Mgr::audioMgr->PlaySound(UpgradeLooks::kEvolveSound);
    CloseSelf();
}
