/*
 * Declares the purchase panel for a manager who is short of upgrade resources; it is opened first
 * and then given its manager through SetManager.
 */
#pragma once

#include "framework/ui/Panel.h"

class ManagerModel;

class ResourceNotEnoughPanelCom final : public ViewCom {
public:
    Widget<SurpButton> BuyBtn{this, "Root/Bg/Buy"};
    Widget<Text> PriceTxt{this, "Root/Bg/Buy/Title"};
    Widget<SurpButton> JumpBtn{this, "Root/Bg/Jump"};
    Widget<SurpButton> CloseBtn{this, "Root/Bg/CloseBtn"};
    Widget<> CardLygp{this, "Root/Bg/MainBg/Card"};
    Widget<Image> cardSet{this, "Root/Bg/MainBg/Card/CardSet"};
    Widget<Text> CardTxt{this, "Root/Bg/MainBg/Card/Text"};
    Widget<> OrderCoinLygp{this, "Root/Bg/MainBg/OrderCoin"};
    Widget<Text> OrderCoinTxt{this, "Root/Bg/MainBg/OrderCoin/Text"};
};

/// Sells, for gems, the cards and order coins that a manager's next level lacks, and then takes that level.
class ResourceNotEnoughPanel final : public UIPanel<ResourceNotEnoughPanelCom> {
public:
    ResourceNotEnoughPanel() { uiLayer = eUILayer::Pop; }

    void Init() override;
    const std::shared_ptr<ManagerModel>& Manager() const { return manager_; }
    // Needed before a purchase, since manager_ is null and the price 0 until then. A second call
    // replaces the manager and works out everything again.
    void SetManager(std::shared_ptr<ManagerModel> manager);

private:
    void RefreshUi();
    void OnClickBuyBtn();

    std::shared_ptr<ManagerModel> manager_;
    // What the last SetManager found missing, none of it below zero. The purchase hands out
    // exactly these amounts, so they must stay in step with the price on display.
    int gapCard_ = 0;
    int coinGap_ = 0;
    int needGem_ = 0;
};
