/*
 * Declares a row that shows one gift offer and has a member for it; the list's per-row call drops
 * the index and goes through the same public method that other code can call directly with a gift.
 */
#pragma once

#include "framework/ui/Panel.h"

class ShopItemInfo;

class ChristmasNodeCom final : public ViewCom {
public:
    Widget<UGUIListAdapter> RewardsList{this, "Rewards"};
    Widget<Button> GetBtn{this, "GetBtn"};
    Widget<Text> TitleTxt{this, "GetBtn/Title"};
    Widget<Text> CurCostTxt{this, "GetBtn/CurCost"};
    Widget<Text> HotTitleTxt{this, "HotImg/HotTitle"};
};

/// An activity's gift offer, as a row for a list of offers.
class ChristmasNode final : public ListRow<ChristmasNodeCom, std::shared_ptr<ShopItemInfo>> {
public:
    void UpdateView(int, const Element& gift) override { UpdateInfo(gift); }
    void UpdateInfo(std::shared_ptr<ShopItemInfo> gift);

private:
    void Buy();

    std::shared_ptr<ShopItemInfo> christmasGift_;
};
