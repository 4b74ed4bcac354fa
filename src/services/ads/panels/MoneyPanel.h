#pragma once

#include "engine/core/BigInt.h"
#include "services/ads/panels/RewardOfferPanel.h"

class MoneyPanelCom final : public ViewCom {
public:
    Widget<Image> Icon{this, "Bg/Icon"};
    Widget<Image> MoneyIcon{this, "Bg/MoneyBg/Image"};
    Widget<Text> Num{this, "Bg/MoneyBg/Num"};
    Widget<SurpButton> CancelBtn{this, "Bg/CancelBtn"};
    Widget<ADBtnCom> ConfirmBtn{this, "Bg/ConfirmBtn"};
    Widget<SurpButton> CloseBtn{this, "Bg/CloseBtn"};
};

/// Offers a few minutes' income to a player who is short of money.
class MoneyPanel final : public RewardOfferPanel<MoneyPanelCom> {
public:
    /// Does nothing early in the tutorial, or soon after the offer was last taken.
    static void AddMoneyPanel();
    /// Whether that many game seconds have passed since the offer was last taken in this run, if it ever was.
    static bool HasWaited(float withoutPass, float withPass);

    MoneyPanel() : RewardOfferPanel("GetFreeMoney") {}
    void Init() override;

private:
    void Grant() override;

    BigInt money_;
};
