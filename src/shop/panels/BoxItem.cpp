/*
 * Draws one offer as a card and passes a tap on its button to ShopSales. UpdateView stores the
 * offer and redraws the goods, the price button and the badge; since a card can be given another
 * offer, each step hides what does not apply as well as showing what does. An advert card also
 * runs a countdown, which writes the remaining time on the button and redraws it at the end.
 */
#include "shop/panels/BoxItem.h"

#include "data/ImgNameConst.h"
#include "data/RedPointEvent.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "framework/utils/AppUtils.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "screens/RedPointManager.h"
#include "shop/model/ShopModel.h"
#include "shop/model/ShopSales.h"

QUELLAN_COMPONENT(BoxItemCom);

namespace {

struct CardLook {
    const char* face;
    const char* head;
};

/// Colours on which the goods stand out.
CardLook LookOf(ShopItemType type) {
    switch (type) {
        case ShopItemType::Chest:
        case ShopItemType::Coupon: return {"kit_card_gold", "Shop/card_head_gold"};
        case ShopItemType::Gem:
        case ShopItemType::ConstructionPoints: return {"kit_card_violet", "Shop/package_title_02"};
        case ShopItemType::Money: return {"kit_card_orange", "Shop/package_title_03"};
        default: return {"kit_card_blue", "Shop/package_title_01"};
    }
}

// Money is pictured in the theme of the current normal chapter, added to the icon's url after an
// underscore. Other goods use the url as it is.
std::string PictureOf(const ShopItemInfo& offer) {
    if (offer.Type() != ShopItemType::Money) return offer.IconUrl();
    const ThemeType theme = DataStatic::player->GetCurrentNormalChapter()->GetThemeType();
    return offer.IconUrl() + "_" + ToText(AppUtils::GetThemeType(ThemeImgType::Money, theme));
}

}  // namespace

void BoxItem::Init() {
    // One action serves all three buttons, because BuyCard reads from the offer how it is paid
    // for.
    const Action buy = Bind(this, &BoxItem::GetBtnCb);
    m_panel->GetBtn->onClick.Set(buy);
    m_panel->VillageCoinBtn->onClick.Set(buy);
    m_panel->RewardBtn->OnClickCB = buy;
    m_panel->Tips->onClick.Set(Closure(this, [this] { ShopWidgets::ShowTip(m_panel->Tips, Tip()); }));
    coolDown_.onTick = Bind(this, &BoxItem::ShowCoolDown);
    // The offer may become available when the wait ends, so both the button and the shop's red
    // points have to be worked out again.
    coolDown_.onEnd = Closure(this, [this] {
        DrawAdvert();
        RedPointManager::InspectShop();
    });
    EveryFrame(Bind(&coolDown_, &Countdown::Update));
}

void BoxItem::UpdateView(int index, const ShopItemPtr& offer) {
    itemInfo_ = offer;
    idx_ = index;
    // Must come before the drawing: a countdown left from an earlier advert offer would go on
    // ticking under the new one. DrawAdvert starts it again where it is needed.
    coolDown_.Stop();
    // An advert card stays visible even when its offer is withdrawn, so that it can still show the
    // count or the wait.
    gameObject->SetActive(!offer->IsWithdrawn() || offer->CostType() == ShopItemCostType::Ad);
    DrawGoods();
    DrawPrice();
    DrawDiscount();
}

void BoxItem::SetSelect(bool isSelect) {
    if (isSelect) m_panel->ScaleTween->Restart();
}

void BoxItem::DrawGoods() {
    const bool isChest = itemInfo_->Type() == ShopItemType::Chest;
    const CardLook look = LookOf(itemInfo_->Type());
    m_panel->Bg->SetSprite(look.face);
    m_panel->TopBg->SetSprite(look.head);
    m_panel->PropIcon->SetSprite(PictureOf(*itemInfo_));
    SetShown(m_panel->Tips, isChest);
    SetShown(m_panel->CostIcon, !isChest);
    // A chest shows its name and stops here. Other goods show the amount of their first prop, so
    // such an offer needs at least one.
    if (isChest) return m_panel->Title->SetText(itemInfo_->GetLocalizationName());
    m_panel->CostIcon->SetSprite(ShopItemInfo::GetIconUrl(itemInfo_->Type()));
    m_panel->Title->SetText(StringUtils::GetNumStr(ShopSales::AmountOf(*itemInfo_->Props().at(0))));
}

void BoxItem::DrawPrice() {
    using enum ShopItemCostType;
    const ShopItemCostType cost = itemInfo_->CostType();
    // Called for gems and village coins alone, since CanAfford would measure a real-money price
    // against the village coins. The grey face is only a look; BuyCard checks the balance again.
    const auto face = [this](const char* affordable) {
        return ShopSales::CanAfford(*itemInfo_) ? affordable : ImgNameConst::orderBtnBgDis;
    };
    SetShown(m_panel->GetBtn, cost == Gem || cost == Iap);
    SetShown(m_panel->GetBtnIcon, cost == Gem);
    SetShown(m_panel->VillageCoinBtn, cost == VillageCoin);
    SetShown(m_panel->RewardBtn, cost == Ad);
    SetShown(m_panel->RedPoint, cost == Ad);
    if (cost == Ad) {
        DrawAdvert();
    } else if (cost == VillageCoin) {
        m_panel->VillageCoinBtn->SetTitle(itemInfo_->PriceString());
        m_panel->VillageCoinBtnImg->SetSprite(face(ImgNameConst::BtnBgOrange));
    } else {
        m_panel->GetBtn->SetTitle(itemInfo_->PriceString());
        m_panel->GetBtnImg->SetSprite(cost == Gem ? face(ImgNameConst::BtnBgBlue) : ImgNameConst::orderBtnBgGreen);
    }
}

void BoxItem::DrawAdvert() {
    const FreeOfferState state = ShopSales::FreeStateOf(*itemInfo_);
    ADBtnCom& button = *m_panel->RewardBtn;
    button.isClose = !state.IsAvailable();
    // Once the day's are taken it does nothing until tomorrow, and looks it: grey, and the count says why.
    button.SetUsable(state.IsAvailable());
    // The count is written before the countdown starts, because ShowCoolDown uses the same title.
    // With 2 of 5 taken and 90 seconds left, the button is unusable and the ticking time replaces
    // the count.
    button.SetTitle(Localize("ShopPanel_FREETIME", state.takenToday, state.dailyLimit));
    coolDown_.Start(state.coolDown);
    const bool isGems = itemInfo_->Type() == ShopItemType::Gem;
    m_panel->RedPoint->Regist(isGems ? RedPointEvent::Shop_FreeGem : RedPointEvent::Shop_FreeBox);
}

void BoxItem::ShowCoolDown(double seconds) { m_panel->RewardBtn->SetTitle(TimeUtils::GetTimeStrExact(seconds)); }

void BoxItem::DrawDiscount() {
    const std::string& id = itemInfo_->ShopId();
    const bool isDouble = ShopSales::IsFirstPurchase(*itemInfo_);
    const bool isPromoted = id == Const::Gem3ShopId || id == Const::Gem4ShopId || id == Const::Gem6ShopId;
    SetShown(m_panel->Discount, isDouble || isPromoted);
    SetShown(m_panel->ExtTitle, isDouble);
    // A first purchase takes precedence over a discount, and a discount over the plain promotion.
    // For a pack of 80 gems the extra title gives the bonus 80, next to the usual 80 in the title.
    if (isDouble) {
        m_panel->Discount->SetText(Localize("Common_x2"));
        m_panel->ExtTitle->SetText("+" + StringUtils::GetNumStr(itemInfo_->Props().at(0)->GetPropNum()));
    } else if (itemInfo_->Discount() < 1) {
        m_panel->Discount->SetDiscountStr("66");
    } else {
        m_panel->Discount->SetText(Localize("Common_Hot"));
    }
}

ShopTip BoxItem::Tip() const {
    const std::string& id = itemInfo_->ShopId();
    // The epic chest has the same shop id in both currencies, so the cost type tells which tip
    // belongs to it.
    if (id == Const::ShopId_EpicChest) {
        return itemInfo_->CostType() == ShopItemCostType::VillageCoin ? ShopTip::VillageEpicChest : ShopTip::EpicChest;
    }
    if (id == "ConstructionChest") return ShopTip::ConstructionChest;
    if (id == "HouseOwnerChest") return ShopTip::HouseOwnerChest;
    if (id == "BlueprintChest") return ShopTip::BlueprintChest;
    // The remaining cards take the tip whose value equals their place in the list: the first gets
    // the tip numbered 0. Reordering the cards or ShopTip changes which text appears.
    return static_cast<ShopTip>(idx_);
}

void BoxItem::GetBtnCb() {
    // A copy, because the sale redraws this card, perhaps with another offer.
    ShopSales::BuyCard(ShopItemPtr(itemInfo_));
}
