/*
 * Holds back an advert while it mentions the no-ads pass. Closing or cancelling goes on to the
 * advert, while asking for more opens the pass's own panel and leaves the callback unrun.
 */
#include "services/ads/panels/NoadPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "player/DataStatic.h"
#include "shop/model/ShopModel.h"
#include "shop/panels/VipNoAdPanel.h"

QUELLAN_COMPONENT(NoadPanelCom);

void NoadPanel::ShowView(Action cb) { Mgr::uiMgr->Add<NoadPanel>()->callback_ = std::move(cb); }

void NoadPanel::Init() {
    HoldMask();
    m_panel->CloseBtn->onClick.Add(Bind(this, &NoadPanel::CancelCB));
    m_panel->CancelBtn->onClick.Add(Bind(this, &NoadPanel::CancelCB));
    m_panel->LearnMore->onClick.Add(Bind(this, &NoadPanel::MoreCB));
    Listen(Events::UpdateProductInfo, Bind(this, &NoadPanel::RefreshLearnMore));
    RefreshLearnMore();
}

void NoadPanel::RefreshLearnMore() {
    const ShopItemList& passes = DataStatic::shop->GetItems(ShopItemType::VipNoAD);
    // The list is tested before its front is read. A price of zero keeps the button off until
    // UpdateProductInfo brings another.
    m_panel->LearnMore->SetInteractable(!passes.empty() && passes.front()->Price() > 0);
}

void NoadPanel::CancelCB() {
    // Taken out of the member before it runs, so a second tap cannot start the advert again.
    std::exchange(callback_, {})();
    CloseSelf();
}

void NoadPanel::MoreCB() {
    Mgr::uiMgr->Add<VipNoAdPanel>();
    CloseSelf();
}
