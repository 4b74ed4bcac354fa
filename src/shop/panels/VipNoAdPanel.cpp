/*
 * Shows the VIP club item at its normal or daily reduced price and starts its purchase. Init picks
 * the item that Buy later sells, and a completed purchase triggers the refresh of the shop and of
 * VIPPanel before closing this panel.
 */
#include "shop/panels/VipNoAdPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "player/DataStatic.h"
#include "shop/model/ShopModel.h"
#include "shop/model/ShopSales.h"
#include "shop/panels/ShopWidgets.h"

QUELLAN_COMPONENT(VipNoAdPanelCom);

void VipNoAdPanel::Init() {
    ShopModel& shop = *DataStatic::shop;
    const bool isReduced = shop.DiscountOfTheDay() == DiscountGiftbagId::VIPClub;
    // The day's discount selects another item type, not just another label. at(0) throws on an
    // empty list instead of reading past it.
    itemInfo_ = shop.GetItems(isReduced ? ShopItemType::DiscountVip : ShopItemType::VipNoAD).at(0);

    HoldMask();
    CloseOn(m_panel->CloseBtn);
    m_panel->GetBtn->onClick.Set(Bind(this, &VipNoAdPanel::Buy));
    m_panel->GetBtn->SetInteractable(!shop.HasNoad());
    m_panel->Title->SetText(Localize(shop.HasNoad() ? "ShopPanel_VIPDESC1" : "ShopPanel_VIPDESC"));
    m_panel->CurCost->SetText(itemInfo_->GetCurPriceStr());
    m_panel->Cost->SetText(itemInfo_->PriceString());
    m_panel->HotTitle->SetText(ShopWidgets::DiscountText(*itemInfo_));
    ShopSales::ReportInterest("VIPNoAD");
}

void VipNoAdPanel::Buy() {
    ShopSales::ReportInterest(itemInfo_->ShopId());
    // The callback copies the shop id and closes the panel by type, so it needs nothing from this
    // object.
    ShopSales::BuyBundle(itemInfo_, Unowned([shopId = itemInfo_->ShopId()] {
                             ShopSales::ReportPurchase(shopId);
                             EvtDispatcher::Trigger(Events::RefreshShopPanel);
                             EvtDispatcher::Trigger(Events::OnUpdateVIPPanelGetNoAd);
                             Mgr::uiMgr->Close<VipNoAdPanel>();
                         }));
}
