/*
 * Fills and runs two shop entries that sell a bundle: a card in the list of gift bags and the
 * newcomer's banner. Init wires the buttons and a Countdown once, and each update stores its offer
 * before drawing, so a click buys what is shown at that moment. Both sell through Buy, which
 * reports the sale and then raises RefreshShopPanel. A Countdown that runs out raises the same
 * event, so the shop works out its offers anew.
 */
#include "shop/panels/GiftBagItem.h"

#include "data/ImgNameConst.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/PropModel.h"
#include "screens/rows/PropRows.h"
#include "shop/model/ShopModel.h"
#include "shop/model/ShopSales.h"

QUELLAN_COMPONENT(GiftBagItemCom);
QUELLAN_COMPONENT(NewGiftBagCom);

namespace {

void RefreshShop() { EvtDispatcher::Trigger(Events::RefreshShopPanel); }

void Buy(const ShopItemPtr& bag) {
    ShopSales::ReportInterest(bag->ShopId());
    // The callback holds its own copy of the offer pointer, because the row may have been given
    // another offer by the time the purchase completes.
    ShopSales::BuyBundle(bag, Unowned([bag] {
                             ShopSales::ReportPurchase(bag->ShopId());
                             EvtDispatcher::Trigger(Events::RefreshGiftBagShow, {true});
                             RefreshShop();
                         }));
}

void ShowProp(const PropModel& prop, Image& icon, Text& amount) {
    icon.SetSprite(prop.GetIconUrl());
    amount.SetText("x" + prop.GetPropNum().ToString());
}

}  // namespace

void GiftBagItem::Init() {
    m_panel->GetBtn->onClick.Set(Closure(this, [this] { Buy(itemInfo_); }));
    m_panel->Tips->onClick.Set(Closure(this, [this] {
        // The bags' tips follow one another in ShopTip: index 2 gives 4 + 2 = 6, the last value
        // before ConstructionChest at 7.
        ShopWidgets::ShowTip(m_panel->Tips, static_cast<ShopTip>(static_cast<int>(ShopTip::FirstGiftBag) + index_));
    }));
    refreshTime_.onTick = Bind(this, &GiftBagItem::ShowWait);
    refreshTime_.onEnd = RefreshShop;
    EveryFrame(Bind(&refreshTime_, &Countdown::Update));
}

void GiftBagItem::UpdateView(int index, const ShopItemPtr& offer) {
    itemInfo_ = offer;
    index_ = index;
    m_panel->Title->SetText(offer->GetLocalizationName());
    m_panel->Bg->SetSprite(ImgNameConst::GiftBagBg.at(index));
    m_panel->TopBg->SetSprite(ImgNameConst::GiftBagTitle.at(index));
    m_panel->PropIconBg->SetSprite(ImgNameConst::GiftBagLight.at(index));
    m_panel->PropIcon->SetSprite(offer->IconUrl());
    m_panel->Discount->SetDiscountStr(ToText(std::lround(offer->Discount() * 100)));
    m_panel->CurCost->SetText(offer->GetCurPriceStr());
    m_panel->Content->SetData<PropItem2>(offer->Props());
    DrawAvailability();
}

void GiftBagItem::DrawAvailability() {
    const bool available = !DataStatic::shop->IsSoldOut(*itemInfo_);
    const bool isReduced = available && itemInfo_->Discount() < 1;
    m_panel->Btntext->SetText(itemInfo_->PriceString());
    // Start ticks at once through ShowWait and writes over Btntext, so the price has to be set
    // first. While the bag can be bought, 0 stops the count and the price stays.
    refreshTime_.Start(available ? 0 : itemInfo_->GetRefreshTime());
    m_panel->GetBtn->SetInteractable(available);
    // A sold-out bag keeps its disabled button as the place for the countdown; one that never
    // refreshes loses the button altogether.
    SetShown(m_panel->GetBtn, available || itemInfo_->RefreshTime() != ShopItemInfo::kNever);
    SetShown(m_panel->CurCost, isReduced);
    SetShown(m_panel->Discount, isReduced);
    SetShown(m_panel->Tips, available);
    SetShown(m_panel->StarShine, available);
    SetShown(m_panel->Sold, !available);
}

void GiftBagItem::ShowWait(double seconds) {
    // The cast drops the fraction: 47 hours show as 1 day, and below 24 hours the exact time takes
    // over.
    const int days = static_cast<int>(seconds / DateTime::kSecondsPerDay);
    m_panel->Btntext->SetText(days > 0 ? ToText(days) + Localize("Common_PureDay")
                                       : TimeUtils::GetTimeStrExact(seconds));
}

void GiftBagItem::SetSelect(bool isSelect) {
    if (isSelect) m_panel->ScaleTween->Restart();
}

void NewGiftBag::Init() {
    m_panel->GetBtn->onClick.Set(Closure(this, [this] { Buy(newGift_); }));
    endTime_.onTick = Closure(this, [this](double left) { m_panel->Time->SetText(TimeUtils::GetTimeStrExact(left)); });
    endTime_.onEnd = RefreshShop;
    EveryFrame(Bind(&endTime_, &Countdown::Update));
}

void NewGiftBag::UpdateInfo(const ShopItemPtr& offer) {
    newGift_ = offer;
    gameObject->SetActive(offer != nullptr);
    // A count left running would ask for a shop refresh on behalf of a hidden banner.
    if (!offer) return endTime_.Stop();
    m_panel->Name->SetText(offer->GetLocalizationName());
    // The banner has two fixed slots, so the offer needs at least two props; later ones are not
    // drawn.
    ShowProp(*offer->Props().at(0), *m_panel->ItemIcon1, *m_panel->ItemNum1);
    ShowProp(*offer->Props().at(1), *m_panel->ItemIcon2, *m_panel->ItemNum2);
    m_panel->HotTitle->SetText(ShopWidgets::DiscountText(*offer));
    m_panel->GetBtnTitle->SetText(offer->PriceString());
    m_panel->CurCost->SetText(offer->GetCurPriceStr());
    const double secondsLeft = ShopItemInfo::NewcomerSecondsLeft();
    SetShown(m_panel->TimeBg, secondsLeft > 0);
    endTime_.Start(secondsLeft);
}
