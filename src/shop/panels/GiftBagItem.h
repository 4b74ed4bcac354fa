/*
 * Declares two shop entries, each as a pair: a ViewCom that finds the widgets by their path in the
 * scene and a ListRow that fills them from a ShopItemPtr. GiftBagItem is redrawn through
 * UpdateView with its place in the list, while NewGiftBag ignores the index and can be updated
 * directly through UpdateInfo. Both rows keep their current offer and their own Countdown between
 * updates.
 */
#pragma once

#include "engine/motion/TweenAnimation.h"
#include "screens/rows/DiscountNode.h"
#include "shop/panels/ShopWidgets.h"

class GiftBagItemCom final : public ViewCom {
public:
    Widget<Image> Bg{this, ""};
    Widget<TweenAnimation> ScaleTween{this, ""};
    Widget<> StarShine{this, "StarShine"};
    Widget<Image> TopBg{this, "TopBg"};
    Widget<Text> Title{this, "Title"};
    Widget<Image> PropIconBg{this, "PropIconBg"};
    Widget<Image> PropIcon{this, "PropIconBg/PropIcon"};
    Widget<UGUIListAdapter> Content{this, "Content"};
    Widget<> Sold{this, "Sold"};
    // Btntext and CurCost are children of this button, so hiding it hides them too.
    Widget<SurpButton> GetBtn{this, "GetBtn"};
    Widget<Text> Btntext{this, "GetBtn/Btntext"};
    Widget<Text> CurCost{this, "GetBtn/CurCost"};
    Widget<SurpButton> Tips{this, "Tips"};
    Widget<DiscountNode> Discount{this, "DiscountNode"};
};

/// The shop's card of one gift bag. Sold out, it counts down to the day on which it reopens.
class GiftBagItem final : public ListRow<GiftBagItemCom, ShopItemPtr> {
public:
    void Init() override;
    void UpdateView(int index, const ShopItemPtr& offer) override;
    void SetSelect(bool isSelect) override;

private:
    void DrawAvailability();
    void ShowWait(double seconds);

    ShopItemPtr itemInfo_;
    // Place in the list, kept from UpdateView because the tip button needs it later; -1 until the
    // first update.
    int index_ = -1;
    Countdown refreshTime_;
};

class NewGiftBagCom final : public ViewCom {
public:
    Widget<Text> Name{this, "Name"};
    Widget<Image> ItemIcon1{this, "ItemsBg/ItemIcon1"};
    Widget<Text> ItemNum1{this, "ItemsBg/ItemNum1"};
    Widget<Image> ItemIcon2{this, "ItemsBg/ItemIcon2"};
    Widget<Text> ItemNum2{this, "ItemsBg/ItemNum2"};
    Widget<> TimeBg{this, "TimeBg"};
    Widget<Text> Time{this, "TimeBg/Time"};
    Widget<SurpButton> GetBtn{this, "GetBtn"};
    Widget<Text> GetBtnTitle{this, "GetBtn/Title"};
    Widget<Text> CurCost{this, "GetBtn/CurCost"};
    Widget<Text> HotTitle{this, "HotImg/HotTitle"};
};

/// The shop's banner of the newcomer's gift, with the time for which it is still sold.
class NewGiftBag final : public ListRow<NewGiftBagCom, ShopItemPtr> {
public:
    void Init() override;
    void UpdateView(int, const ShopItemPtr& offer) override { UpdateInfo(offer); }
    /// Null hides it.
    void UpdateInfo(const ShopItemPtr& offer);

private:
    // Null while the banner is hidden.
    ShopItemPtr newGift_;
    Countdown endTime_;
};
