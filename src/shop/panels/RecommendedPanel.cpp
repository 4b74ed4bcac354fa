/*
 * Presents a single offer in a pop-up with its picture, rewards, price and remaining time.
 * OpenByShopInfo hands over the offer and draws it, and InitView runs again when the countdown
 * ends. The player can buy on the spot, go to the shop's left tab or close the panel.
 */
#include "shop/panels/RecommendedPanel.h"

#include "data/ImgNameConst.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/utils/TimeUtils.h"
#include "screens/rows/PropRows.h"
#include "shop/model/ShopSales.h"
#include "shop/panels/ShopPanel.h"

QUELLAN_COMPONENT(RecommendedPanelCom);

namespace {

const char* PictureOf(ShopItemType type) {
    switch (type) {
        case ShopItemType::NewGiftBag:
        case ShopItemType::DiscountNewcomer: return ImgNameConst::NewGiftIcon;
        case ShopItemType::DiscountVip: return "Shop/vip_pass";
        default: return ImgNameConst::NomarlGiftIcon;
    }
}

}  // namespace

void RecommendedPanel::OpenByShopInfo(ShopItemPtr offer) {
    const auto panel = Mgr::uiMgr->Add<RecommendedPanel>();
    // InitView dereferences the offer, so it must be stored first and must not be null.
    panel->shopItemInfo_ = std::move(offer);
    panel->InitView();
}

void RecommendedPanel::Init() {
    HoldMask();
    CloseOn(m_panel->CloseBtn);
    CloseOn(m_panel->CancelBtn);
    m_panel->BuyBtn->onClick.Set(Bind(this, &RecommendedPanel::Buy));
    m_panel->CheckBtn->onClick.Set(Closure(this, [this] {
        ShopPanel::OpenUI("", true);
        CloseSelf();
    }));
    endTime_.onTick =
        Closure(this, [this](double left) { m_panel->EndTime->SetText(TimeUtils::GetTimeStrExact(left)); });
    // The Countdown stops itself before this call, so InitView is free to start it again with a
    // new time.
    endTime_.onEnd = Bind(this, &RecommendedPanel::InitView);
    EveryFrame(Bind(&endTime_, &Countdown::Update));
}

void RecommendedPanel::InitView() {
    const ShopItemInfo& offer = *shopItemInfo_;
    m_panel->Title->SetText(offer.GetLocalizationName());
    m_panel->Desc->SetText(offer.GetDesc());
    m_panel->RewardIcon->SetSprite(PictureOf(offer.Type()));
    m_panel->HotTitle->SetText(ShopWidgets::DiscountText(offer));
    m_panel->BuyTitle->SetText(offer.PriceString());
    m_panel->CurCost->SetText(offer.GetCurPriceStr());
    m_panel->Content->SetData<PropItem2>(offer.Props());
    SetShown(m_panel->TitleBg, offer.GetRefreshTime() > 0);
    // With no time left, Start(0) stops the count, in step with the hidden label.
    endTime_.Start(offer.GetRefreshTime());
}

void RecommendedPanel::Buy() {
    ShopSales::BuyBundle(shopItemInfo_, [] {
        EvtDispatcher::Trigger(Events::RefreshGiftBagShow, {true});
        // Closed by type, since the purchase may complete after this panel has gone.
        Mgr::uiMgr->Close<RecommendedPanel>();
    });
}
