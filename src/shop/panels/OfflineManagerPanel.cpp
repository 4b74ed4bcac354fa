/*
 * Shows the night manager's price and buys him, with the button disabled if he is already owned.
 */
#include "shop/panels/OfflineManagerPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "player/DataStatic.h"
#include "shop/model/ShopModel.h"

QUELLAN_COMPONENT(OfflineManagerPanelCom);

void OfflineManagerPanel::Init() {
    offlineMan_ = DataStatic::shop->GetShopGiftItemInfoByShopId(Const::OfflineManShopId);
    HoldMask();
    CloseOn(m_panel->CloseBtn);
    m_panel->BuyBtn->onClick.Set(Bind(this, &OfflineManagerPanel::Buy));
    m_panel->BuyBtn->SetInteractable(!DataStatic::shop->HasOfflineManager());
    m_panel->Cost->SetText(offlineMan_->PriceString());
}

void OfflineManagerPanel::Buy() {
    DataStatic::shop->BuyProduct(offlineMan_, [] {
        // Ownership is set before the events, because the shop reads it again as it redraws. The
        // panel is closed by type, so the callback holds no pointer to it.
        DataStatic::shop->SetOfflineManager(true);
        EvtDispatcher::Trigger(Events::UpdateProductInfo);
        EvtDispatcher::Trigger(Events::RefreshShopPanel);
        Mgr::uiMgr->Close<OfflineManagerPanel>();
    });
}
