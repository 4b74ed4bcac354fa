/*
 * Binds the parts of a shop card to their scene paths and declares the row that draws an offer on
 * them. The row keeps the offer and index of its last UpdateView, and the drawing, the tip and the
 * purchase all work from those.
 */
#pragma once

#include "engine/motion/TweenAnimation.h"
#include "framework/reddot/RedPointCom.h"
#include "screens/rows/DiscountNode.h"
#include "services/ads/panels/ADBtnCom.h"
#include "shop/panels/ShopWidgets.h"

class BoxItemCom final : public ViewCom {
public:
    Widget<Image> Bg{this, ""};
    Widget<TweenAnimation> ScaleTween{this, ""};
    Widget<RedPointCom> RedPoint{this, "RedPoint"};
    Widget<Image> TopBg{this, "TopBg"};
    Widget<Image> PropIcon{this, "PropIcon"};
    Widget<Image> CostIcon{this, "Top/CostIcon"};
    Widget<Text> Title{this, "Top/Title"};
    Widget<Text> ExtTitle{this, "Top/ExtTitle"};
    Widget<SurpButton> Tips{this, "Tips"};
    Widget<DiscountNode> Discount{this, "DiscountNode"};
    Widget<ADBtnCom> RewardBtn{this, "RewardBtn"};
    Widget<SurpButton> GetBtn{this, "GetBtn"};
    // Shares its path with GetBtn: the button takes the tap and the title, the image takes the
    // background. VillageCoinBtn is bound twice in the same way.
    Widget<Image> GetBtnImg{this, "GetBtn"};
    Widget<> GetBtnIcon{this, "GetBtn/Icon"};
    Widget<SurpButton> VillageCoinBtn{this, "VillageCoinBtn"};
    Widget<Image> VillageCoinBtnImg{this, "VillageCoinBtn"};
};

/// One card of the shop or the village shop: a chest or a pack, with the button that buys it.
class BoxItem final : public ListRow<BoxItemCom, ShopItemPtr> {
public:
    void Init() override;
    void UpdateView(int index, const ShopItemPtr& offer) override;
    void SetSelect(bool isSelect) override;
    // Refers to the row's own field, so the next UpdateView changes what it gives. Copy it to keep
    // the offer.
    const ShopItemPtr& Offer() const { return itemInfo_; }

private:
    void DrawGoods();
    void DrawPrice();
    void DrawAdvert();
    void DrawDiscount();
    void ShowCoolDown(double seconds);
    ShopTip Tip() const;
    void GetBtnCb();

    ShopItemPtr itemInfo_;
    // Also picks the tip for chests that have none by shop id.
    int idx_ = 0;
    Countdown coolDown_;
};
