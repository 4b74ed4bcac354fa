/*
 * Declares the shelves of the village shop and the row that sells manager cards.
 * VillageShopNodesCom draws its three lists and keeps them in step with the purse and the
 * countdown, and ManagerSellNode draws one offer and buys it on a click. The panel that holds the
 * shelves calls Init to fill them.
 */
#pragma once

#include "framework/ui/Panel.h"

struct ManagerSellModel;

/// The village shop's shelves: manager cards and chests for village coins, and village coins for gems. They fill the
/// VillageShopPanel and the second tab of the shop.
class VillageShopNodesCom final : public ViewCom {
public:
    // May be called again; Redraw does so after the cards are refreshed.
    void Init();

    // Public because the guide in VillageShopPanel looks up a chest row in it and points at that
    // row's button.
    Widget<UGUIListAdapter> ChestSellNodeList{this, "Viewport/Content/Chests/List"};

private:
    void OnBound() override;
    void OnUpdate() override;

    void ShowOffers();
    void UpdateUI();
    void RefreshCB();
    void Redraw();

    Widget<Text> villageCoinNum_{this, "Viewport/Content/Purse/Num"};
    Widget<> managersNode_{this, "Viewport/Content/Managers"};
    Widget<Text> refreshTxt_{this, "Viewport/Content/Managers/Refresh/Time"};
    Widget<SurpButton> refreshBtn_{this, "Viewport/Content/Managers/Refresh/RefreshBtn"};
    Widget<UGUIListAdapter> managerSellNodeList_{this, "Viewport/Content/Managers/List"};
    Widget<SurpButton> probabilityBtn_{this, "Viewport/Content/Chests/Title/ProbabilityBtn"};
    Widget<UGUIListAdapter> villageCoinSellNodeList_{this, "Viewport/Content/Coins/List"};
};

class ManagerSellNodeCom final : public ViewCom {
public:
    Widget<Text> RoamingTxt{this, "Roaming"};
    Widget<Image> ManagerBgImg{this, "Bg/ManagerBg"};
    Widget<Text> NameTxt{this, "Bg/NameInfoBg/Name"};
    Widget<SurpButton> BuyBtn{this, "Bottom/BuyBtn"};
    // Shares its object with BuyBtn, so a new sprite changes the look of the button.
    Widget<Image> BuyBtnImg{this, "Bottom/BuyBtn"};
    Widget<Text> CostTxt{this, "Bottom/BuyBtn/Text"};
};

/// One offer of manager cards.
class ManagerSellNode final : public ListRow<ManagerSellNodeCom, std::shared_ptr<ManagerSellModel>> {
public:
    void Init() override;
    void UpdateView(int index, const Element& offer) override;

private:
    void UpdateUI();

    std::shared_ptr<ManagerSellModel> offer_;
};
