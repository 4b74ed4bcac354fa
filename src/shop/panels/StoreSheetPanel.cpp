/*
 * Asks for confirmation of a purchase and passes the answer to the caller as the sheet goes away.
 */
#include "shop/panels/StoreSheetPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "player/DataStatic.h"
#include "shop/model/ShopModel.h"

QUELLAN_COMPONENT(StoreSheetPanelCom);

void StoreSheetPanel::Present(const platform::Product& product, std::function<void(bool)> closed) {
    StoreSheetPanel& sheet = *Mgr::uiMgr->Add<StoreSheetPanel>();
    // Tied to the sheet's destruction, so cancelling reports an answer just as confirming does.
    sheet.onDestroy = Closure(&sheet, [&sheet, closed = std::move(closed)] { closed(sheet.confirmed_); });
    // The product must be one the shop knows, since its offer is read straight away.
    const ShopItemPtr offer = DataStatic::shop->GetShopGiftItemInfoByShopId(product.shopId);
    sheet.m_panel->Icon->SetSprite(offer->IconUrl());
    sheet.m_panel->Name->SetText(offer->GetLocalizationName());
    sheet.m_panel->Price->SetText(offer->PriceString());
}

void StoreSheetPanel::Init() {
    HoldMask();
    CloseOn(m_panel->CancelBtn);
    m_panel->ConfirmBtn->onClick.Set(Closure(this, [this] {
        // Set before closing, as onDestroy reads it.
        confirmed_ = true;
        CloseSelf();
    }));
}
