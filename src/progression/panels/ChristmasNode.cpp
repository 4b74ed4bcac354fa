/*
 * Presents one gift for sale and carries out its purchase. UpdateInfo() must come first: it keeps
 * the gift, fills the texts and arms the button that leads to Buy().
 */
#include "progression/panels/ChristmasNode.h"

#include "data/Const.h"
#include "engine/scene/ComponentRegistry.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/panels/ChristmasGiftRewardNode.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/model/ShopModel.h"

QUELLAN_COMPONENT(ChristmasNodeCom);

namespace {

constexpr int kDiscountFontSize = 60;
constexpr int kOffFontSize = 48;

}  // namespace

void ChristmasNode::UpdateInfo(std::shared_ptr<ShopItemInfo> gift) {
    christmasGift_ = std::move(gift);
    m_panel->RewardsList->SetData<ChristmasGiftRewardNode>(christmasGift_->Props());
    // Discount() is a fraction, so 0.3 is passed to the text as 30.
    m_panel->HotTitleTxt->SetText(
        Localize("Common_xOff", christmasGift_->Discount() * 100, kDiscountFontSize, kOffFontSize));
    m_panel->TitleTxt->SetText(christmasGift_->PriceString());
    m_panel->CurCostTxt->SetText(christmasGift_->GetCurPriceStr());
    // A purchase clears this handler, so each update sets it again.
    m_panel->GetBtn->onClick.Set(Bind(this, &ChristmasNode::Buy));
}

void ChristmasNode::Buy() {
    // Copied, so that the callback grants the gift that was paid for, even if UpdateInfo() has put
    // another into christmasGift_ meanwhile.
    const ShopItemPtr gift = christmasGift_;
    Mgr::analyMgr->Event(Format(Const::IAP_S, gift->ShopId()));
    DataStatic::shop->BuyProduct(gift, Unowned([gift, button = Ref<Button>(m_panel->GetBtn)] {
                                     // The props are added and saved before anything on the screen
                                     // changes. Nothing here uses the node itself, which may be
                                     // gone by now; the button is tested for the same reason.
                                     DataStatic::player->AddProp(gift->Props(), true, true);
                                     DataStatic::player->Save();
                                     if (button) button->onClick.Clear();
                                     Mgr::analyMgr->Event(Format(Const::IAP_G, "Shop", gift->ShopId()));
                                     EvtDispatcher::Trigger(Events::RefreshGiftBagShow, {true});
                                     EvtDispatcher::Trigger(Events::RefreshShopPanel);
                                 }));
}
