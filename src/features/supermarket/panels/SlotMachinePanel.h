#pragma once

#include "framework/ui/Panel.h"
#include "player/PropTypes.h"
#include "services/ads/panels/ADBtnCom.h"

inline namespace CFramework {
class UIRollerAnimManager;
}

class SlotMachinePanelCom final : public ViewCom {
public:
    Widget<ADBtnCom> FreeBtn{this, "Root/StartBtns/FreeBtn"};
    Widget<SurpButton> CostBtn{this, "Root/StartBtns/CostBtn"};
    Widget<SurpButton> CloseBtn{this, "Root/CloseBtn"};
    Widget<> handle{this, "Root/SlotMachine/handle"};
    Widget<> rewardList_left{this, "Root/SlotMachine/Bg/RewardList1"};
    Widget<> rewardList_center{this, "Root/SlotMachine/Bg/RewardList2"};
    Widget<> rewardList_right{this, "Root/SlotMachine/Bg/RewardList3"};
    Widget<> lightGroup1{this, "Root/SlotMachine/manual/lightGroup1"};
    Widget<> lightGroup2{this, "Root/SlotMachine/manual/lightGroup2"};
    Widget<> confettiBlastRainbow{this, "Root/ConfettiBlastRainbow"};
    /// The prize table's figures for the outcomes that pay a fixed amount.
    Widget<Text> BigHammers{this, "Root/SlotMachine/manual/rewardTemp/BigHammers/Amount"};
    Widget<Text> Hammers{this, "Root/SlotMachine/manual/rewardTemp/Hammers/Amount"};
    Widget<Text> BigGems{this, "Root/SlotMachine/manual/rewardTemp/BigGems/Amount"};
    Widget<Text> Gems{this, "Root/SlotMachine/manual/rewardTemp/Gems/Amount"};
};

/// The supermarket's slot machine: one free spin, a few for adverts, and any number for gems. The prize is saved
/// before the reels turn, and paid when its reveal closes or else at the next start.
class SlotMachinePanel final : public UIPanel<SlotMachinePanelCom> {
public:
    void Init() override;
    void Close() override;
    /// `needRefresh` also reports that the advert is on offer.
    void UpdateView(bool needRefresh);

private:
    void AddReel(const SceneObject& symbols, float offset, float delay);
    Routine BlinkLamps();
    Routine CountDown();
    void ShowFreeButton();
    void ShowPrizes();

    void OnSlotFreeCB();
    void OnSlotCostCB();
    void SpinForFree();
    void Spin();
    Routine PullHandle();
    void OnResult();

    /// The machine cannot be left or played while it spins.
    bool IsSpinning() const { return rewardIndex_ >= 0; }

    std::vector<std::shared_ptr<UIRollerAnimManager>> reels_;
    int turningReels_ = 0;
    int rewardIndex_ = -1;
    PropPtr showRewardProp_;
};
