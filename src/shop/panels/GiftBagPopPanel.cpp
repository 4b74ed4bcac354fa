/*
 * Shows the price of the VIP offer, with a button that leads to VipNoAdPanel instead of buying
 * here. It redraws on RefreshShopPanel, and closing it moves on to the next activity pop-up.
 */
#include "shop/panels/GiftBagPopPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "player/DataStatic.h"
#include "progression/panels/ActivityManager.h"
#include "shop/model/ShopModel.h"
#include "shop/panels/ShopWidgets.h"
#include "shop/panels/VipNoAdPanel.h"

QUELLAN_COMPONENT(GiftBagPopPanelCom);

void GiftBagPopPanel::OpenUI(ShopItemPtr vipInfo) { Mgr::uiMgr->Add<GiftBagPopPanel>()->InitView(std::move(vipInfo)); }

void GiftBagPopPanel::Init() {
    CloseOn(m_panel->CloseBtn);
    CloseOn(m_panel->Mask);
    m_panel->GetBtn->onClick.Set([] { Mgr::uiMgr->Add<VipNoAdPanel>(); });
    Listen(Events::RefreshShopPanel, Closure(this, [this] { InitView(vipInfo_); }));
}

void GiftBagPopPanel::InitView(ShopItemPtr vipInfo) {
    // On a refresh the offer already held comes in as the fallback, so it stays shown if the shop
    // has none on sale.
    if (ShopItemPtr onSale = DataStatic::shop->GetFirstOnSale(ShopItemType::VipNoAD)) vipInfo = std::move(onSale);
    vipInfo_ = std::move(vipInfo);
    SetShown(m_panel->VipNode, vipInfo_ != nullptr);
    if (!vipInfo_) return;
    m_panel->HotTitle->SetText(ShopWidgets::DiscountText(*vipInfo_));
    m_panel->CurCost->SetText(vipInfo_->GetCurPriceStr());
    m_panel->Cost->SetText(vipInfo_->PriceString());
}

void GiftBagPopPanel::Close() {
    UIPanel::Close();
    // Comes after the base close, so the next pop-up follows this one.
    ActivityManager::Inst().NextActivityUI();
}
