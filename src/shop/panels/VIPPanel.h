/*
 * Declares the advert offer's widgets and panel; callers go through OpenUI, and Init sets the
 * reward that the label shows and the advert pays.
 */
#pragma once

#include "engine/core/BigInt.h"
#include "services/ads/panels/ADBtnCom.h"

class VIPPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CancelBtn{this, "Root/VIPRoot/CancelBtn"};
    Widget<ADBtnCom> ConfirmBtn{this, "Root/VIPRoot/ConfirmBtn"};
    Widget<SurpButton> CloseBtn{this, "Root/VIPRoot/CloseBtn"};
    Widget<Text> Num{this, "Root/VIPRoot/MoneyBg/Num"};
    Widget<Image> MoneyIcon{this, "Root/VIPRoot/MoneyBg/Icon"};
    Widget<> NoAdRoot{this, "Root/NoAdRoot"};
    Widget<SurpButton> GetBtn{this, "Root/NoAdRoot/GetBtn"};
};

/// The VIP visitor's offer: some minutes of income for an advert.
class VIPPanel final : public UIPanel<VIPPanelCom> {
public:
    VIPPanel() { uiLayer = eUILayer::Pop; }

    /// Does nothing while the visitor is away.
    static void OpenUI(bool noMoney = false);

    void Init() override;
    const BigInt& RewardMoney() const { return rewardMoney_; }

private:
    void UpdateNoAdOffer();
    void Decline();
    void Confirm();

    // Written in Init and copied by Confirm, so the amount does not follow the income while the
    // panel is open.
    BigInt rewardMoney_;
};
