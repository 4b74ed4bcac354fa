#pragma once

#include "engine/core/BigInt.h"
#include "services/ads/panels/RewardOfferPanel.h"

class HelicopterPanelCom final : public ViewCom {
public:
    Widget<Image> Body{this, "Body"};
    Widget<Image> MoneyIcon{this, "MoneyBg/Image"};
    Widget<Text> Num{this, "MoneyBg/Num"};
    Widget<SurpButton> CancelBtn{this, "CancelBtn"};
    Widget<ADBtnCom> ConfirmBtn{this, "ConfirmBtn"};
    Widget<SurpButton> CloseBtn{this, "CloseBtn"};
};

/// Offers to send the helicopter on its buying flight. The helicopter names the price, and pays it.
class HelicopterPanel final : public RewardOfferPanel<HelicopterPanelCom> {
public:
    static void OpenUI();

    HelicopterPanel() : RewardOfferPanel("Helicopter") {}
    void Init() override;

    /// For the helicopter, in answer to `OnInitHelicopterPanelData`.
    void SetRewardMoney(const BigInt& money);

private:
    void Grant() override;
};
