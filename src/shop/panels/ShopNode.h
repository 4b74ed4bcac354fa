#pragma once

#include "framework/ui/Panel.h"
#include "shop/model/ShopItemInfo.h"

class ShopNodeCom final : public ViewCom {
public:
    Widget<Image> TitleBg{this, "TitleBg"};
    Widget<Text> Title{this, "TitleBg/Title"};
    Widget<UGUIListAdapter> Content{this, "Content"};
    Widget<> FirstNode{this, "FirstNode"};
    Widget<> Coupon{this, "TitleBg/Coupon"};
    Widget<Text> CouponNum{this, "TitleBg/Coupon/CouponNum"};
    Widget<SurpButton> Tips{this, "TitleBg/Coupon/Tips"};
    Widget<SurpButton> ProbabilityBtn{this, "TitleBg/ProbabilityBtn"};
};

/// The shop's cards of one type, under their ribbon.
class ShopNode final : public ListRow<ShopNodeCom, ShopItemList> {
public:
    void Init() override;
    void UpdateView(int index, const ShopItemList& offers) override;
    /// Passes the selection on to the card that the shop was opened for.
    void SetSelect(bool isSelect) override;

private:
    ShopItemList shopItemInfos_;
};
