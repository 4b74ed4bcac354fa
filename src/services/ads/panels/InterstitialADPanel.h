#pragma once

#include "engine/core/BigInt.h"
#include "framework/ui/Panel.h"

class InterstitialADPanelCom final : public ViewCom {
public:
    Widget<SurpButton> Mask{this, "Mask"};
    Widget<SurpButton> DescNode{this, "DescNode"};
    Widget<Text> Content{this, "DescNode/Center/Content"};
    Widget<> ADIcon{this, "DescNode/Center/Reward/ADIcon"};
    Widget<> RewardBox{this, "DescNode/Center/Reward/RewardBox"};
    Widget<> MoneyIcon{this, "DescNode/Center/Reward/MoneyIcon"};
    Widget<Text> MoneyNum{this, "DescNode/Center/Reward/MoneyNum"};
};

/// Announces an interstitial advert as a short break, and pays a little for it afterwards.
class InterstitialADPanel final : public UIPanel<InterstitialADPanelCom> {
public:
    /// Opens it when an advert is due and ready, and the player is on the main screen.
    static void OpenPanel();

    InterstitialADPanel();
    void Init() override;
    void Close() override;

private:
    void OnTap();
    void Pay();
    void Draw();

    int tip_ = 0;
    BigInt money_;
    bool paid_ = false;
};
