/*
 * Fills the village shop's shelves and keeps them current. Init draws everything once; after that
 * OnUpdate watches the countdown and redraws the manager cards when it runs out, while a change of
 * village coins redraws the purse, the chest and coin shelves and the card rows. The refresh
 * button opens RefreshCardPanel with Redraw as its callback.
 */
#include "features/village/panels/VillageShopNodesCom.h"

#include "data/Const.h"
#include "engine/core/Format.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ManagerModel.h"
#include "features/village/model/CardOffers.h"
#include "features/village/panels/RefreshCardPanel.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "save/PlayerInfo.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/model/ShopModel.h"
#include "shop/panels/BoxItem.h"
#include "shop/panels/ChestProbabilityPanel.h"

QUELLAN_COMPONENT(VillageShopNodesCom);
QUELLAN_COMPONENT(ManagerSellNodeCom);

namespace {

ShopItemList OffersOf(ShopItemType type, ShopItemCostType currency) {
    return AllWhere(DataStatic::shop->GetItems(type),
                    [currency](const ShopItemInfo& offer) { return offer.CostType() == currency; });
}

// The day's offers end when the countdown does, wherever the shelves are open: in the village as well as in the
// shop's tab. Left alone, the countdown would go on to count the time since then upwards.
bool ResetWhenDue() {
    PlayerRecordModel& record = *DataStatic::playerRecord;
    if (!record.CanResetLastManagerSellDate()) return false;
    record.ResetLastManagerSellDate();
    return true;
}

void ShowOdds() {
    using enum ChestType;
    Mgr::uiMgr->Add<ChestProbabilityPanel>()->InitDate(
        {ShopPanel_EPICCHEST, ShopPanel_HOUSEOWNERCHEST, ShopPanel_BLUEPRINTCHEST});
}

}  // namespace

void VillageShopNodesCom::OnBound() {
    refreshBtn_->onClick.Set(Bind(this, &VillageShopNodesCom::RefreshCB));
    probabilityBtn_->onClick.Set(ShowOdds);
    Listen(Events::OnVillageCoinChange, Bind(this, &VillageShopNodesCom::UpdateUI));
}

void VillageShopNodesCom::OnUpdate() {
    // The reset comes before the text is set, so the label shows the new countdown in the same
    // frame.
    if (ResetWhenDue()) ShowOffers();
    refreshTxt_->SetText(Localize("VillageShopPanel_Refresh", DataStatic::playerRecord->GetResetTimeLeft()));
}

void VillageShopNodesCom::Init() {
    Mgr::analyMgr->Event(Format(Const::IAP_S, "Vshop"));
    // Reset here too, so that ShowOffers reads the offers after a due reset and not before it.
    ResetWhenDue();
    ShowOffers();
    UpdateUI();
}

void VillageShopNodesCom::ShowOffers() {
    const auto offers = CardOffers::Current();
    // With no offers the whole section is hidden, list included, so the old rows need not be
    // cleared.
    SetShown(managersNode_, !offers.empty());
    if (!offers.empty()) managerSellNodeList_->SetData<ManagerSellNode>(offers);
}

// The cards show whether they can be paid, so they are drawn again with the purse.
void VillageShopNodesCom::UpdateUI() {
    // A coin change can arrive while the shelves are hidden. It is then skipped, and the next Init
    // made while they are active draws the current purse.
    if (!Owner().IsActiveSelf()) return;
    villageCoinNum_->SetText(DataStatic::player->GetVillageCoin().ToString());
    ChestSellNodeList->SetData<BoxItem>(OffersOf(ShopItemType::Chest, ShopItemCostType::VillageCoin));
    villageCoinSellNodeList_->SetData<BoxItem>(OffersOf(ShopItemType::VillageCoin, ShopItemCostType::Gem));
}

void VillageShopNodesCom::RefreshCB() {
    Mgr::uiMgr->Add<RefreshCardPanel>()->InitRefreshCB(Bind(this, &VillageShopNodesCom::Redraw));
}

void VillageShopNodesCom::Redraw() {
    // The refresh is recorded before Init, so that Init draws the offers as they stand after it.
    DataStatic::playerRecord->RefreshLastManagerSellDate();
    Init();
    Mgr::analyMgr->Event(Format(Const::DM_T, "RefreshCard"));
}

void ManagerSellNode::Init() {
    // Reads offer_ at the click and not when bound, so a row that has been given another offer
    // buys the new one.
    m_panel->BuyBtn->onClick.Set(Closure(this, [this] { CardOffers::Buy(offer_); }));
    Listen(Events::OnVillageCoinChange, Bind(this, &ManagerSellNode::UpdateUI));
}

void ManagerSellNode::UpdateView(int, const Element& offer) {
    offer_ = offer;
    UpdateUI();
}

void ManagerSellNode::UpdateUI() {
    const auto manager = DataStatic::player->GetManagerById(offer_->Id);
    m_panel->ManagerBgImg->SetSprite(manager->GetCard());
    m_panel->NameTxt->SetText(manager->GetName());
    m_panel->CostTxt->SetText(ToText(CardOffers::kCardPrice));
    m_panel->RoamingTxt->SetText(Localize("VillageShopPanel_Roaming", offer_->Roaming));
    // An offer that cannot be bought only changes the button's sprite; the click still reaches
    // CardOffers::Buy.
    m_panel->BuyBtnImg->SetSprite(CardOffers::CanBuy(offer_) ? "Common/btn_order_orange" : "Common/btn_order_dis");
}
