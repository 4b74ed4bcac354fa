/*
 * Draws one group of shop cards under a title chosen by their type. UpdateView keeps the group so
 * that SetSelect can later find the card marked by ShopPanel and select it in the inner list.
 */
#include "shop/panels/ShopNode.h"

#include "data/ConstStr.h"
#include "data/ImgNameConst.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "shop/model/ShopModel.h"
#include "shop/model/ShopSales.h"
#include "shop/panels/BoxItem.h"
#include "shop/panels/ChestProbabilityPanel.h"

QUELLAN_COMPONENT(ShopNodeCom);

void ShopNode::Init() {
    m_panel->Tips->onClick.Set(Closure(this, [this] { ShopWidgets::ShowTip(m_panel->Tips, ShopTip::Coupons); }));
    m_panel->ProbabilityBtn->onClick.Set([] {
        using enum ChestType;
        Mgr::uiMgr->Add<ChestProbabilityPanel>()->InitDate(
            {ShopPanel_FREECHEST, ShopPanel_RARECHEST, ShopPanel_EPICCHEST});
    });
}

void ShopNode::UpdateView(int, const ShopItemList& offers) {
    shopItemInfos_ = offers;
    // The first offer speaks for the whole group, which must therefore not be empty.
    const ShopItemType kind = offers.at(0)->Type();
    // Types count from 1 and the lists from 0, so type 1 takes entry 0.
    const size_t look = static_cast<size_t>(kind) - 1;
    m_panel->TitleBg->SetSprite(ImgNameConst::ShopNodeTitleBg.at(look));
    m_panel->Title->SetText(Localize(ConstStr::ShopNodeNameKey.at(look)));
    SetShown(m_panel->Coupon, kind == ShopItemType::Coupon);
    m_panel->CouponNum->SetText(StringUtils::GetNumStr(DataStatic::shop->GetCoupons()));
    // One first purchase in the group is enough to show the mark.
    SetShown(m_panel->FirstNode,
             std::ranges::any_of(offers, [](const ShopItemPtr& offer) { return ShopSales::IsFirstPurchase(*offer); }));
    SetShown(m_panel->ProbabilityBtn, kind == ShopItemType::Chest);
    m_panel->Content->SetData<BoxItem>(offers);
}

void ShopNode::SetSelect(bool isSelect) {
    const auto shining = std::ranges::find_if(shopItemInfos_, &ShopItemInfo::ShowShine);
    const bool selects = isSelect && shining != shopItemInfos_.end();
    // Content was filled from the same list, so the position carries over; -1 selects no card.
    m_panel->Content->SetSelectIndex(selects ? static_cast<int>(shining - shopItemInfos_.begin()) : -1);
}
