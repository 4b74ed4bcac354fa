/*
 * Declares the single-offer pop-up and the widgets it fills. OpenByShopInfo is the way in, as it
 * stores the offer that the private InitView and Buy both use; the remaining time runs on the same
 * Countdown type as the gift bags.
 */
#pragma once

#include "shop/panels/ShopWidgets.h"

class RecommendedPanelCom final : public ViewCom {
public:
    Widget<Text> Title{this, "Top/Title"};
    Widget<SurpButton> CloseBtn{this, "Top/CloseBtn"};
    Widget<> TitleBg{this, "Root/TitleBg"};
    // Child of TitleBg, so it disappears with it when no time is left.
    Widget<Text> EndTime{this, "Root/TitleBg/EndTime"};
    Widget<UGUIListAdapter> Content{this, "Root/Content"};
    Widget<Text> Desc{this, "Root/Desc"};
    Widget<SurpButton> CancelBtn{this, "Root/CancelBtn"};
    Widget<SurpButton> CheckBtn{this, "Root/CheckBtn"};
    Widget<SurpButton> BuyBtn{this, "Root/BuyBtn"};
    Widget<Text> BuyTitle{this, "Root/BuyBtn/BuyTitle"};
    Widget<Text> CurCost{this, "Root/BuyBtn/CurCost"};
    Widget<Text> HotTitle{this, "Root/HotImg/HotTitle"};
    Widget<Image> RewardIcon{this, "Root/Reward/RewardIcon"};
};

/// The pop-up that offers one gift bag.
class RecommendedPanel final : public UIPanel<RecommendedPanelCom> {
public:
    RecommendedPanel() { uiLayer = eUILayer::Pop; }

    static void OpenByShopInfo(ShopItemPtr offer);

    void Init() override;

private:
    void InitView();
    void Buy();

    ShopItemPtr shopItemInfo_;
    Countdown endTime_;
};
