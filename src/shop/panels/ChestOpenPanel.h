#pragma once

#include <deque>

#include "engine/motion/Animator.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/UiParticles.h"
#include "framework/ui/Panel.h"
#include "shop/model/ChestRoll.h"

class ManagerNode;

class ChestOpenPanelCom final : public ViewCom {
public:
    Widget<> Bg{this, "root/bg"};
    Widget<> Chest{this, "root/Chest"};
    Widget<Animator> ChestAnimator{this, "root/Chest"};
    Widget<TweenAnimation> ChestTween{this, "root/Chest"};
    Widget<Text> CashTitle{this, "root/Reward/CashTitle"};
    Widget<TweenAnimation> RewardNode{this, "root/Reward/RewardNode"};
    Widget<Image> Light{this, "root/Reward/RewardNode/light"};
    Widget<UiParticles> Burst{this, "root/Reward/RewardNode/Burst"};
    Widget<Image> PropIcon{this, "root/Reward/RewardNode/PropIcon"};
    Widget<> ManagerCard{this, "root/Reward/RewardNode/ManagerNode"};
    Widget<> BigMask{this, "root/Reward/RewardNode/mask"};
    Widget<> HouseDebris_big{this, "root/Reward/RewardNode/mask/HouseDebris_big"};
    Widget<TweenAnimation> RewardCash{this, "root/Reward/RewardCash"};
    Widget<Image> RewardIcon{this, "root/Reward/RewardCash/RewardIcon"};
    Widget<Text> Num{this, "root/Reward/RewardCash/num"};
    Widget<> SmallMask{this, "root/Reward/RewardCash/mask"};
    Widget<> HouseDebris_small{this, "root/Reward/RewardCash/mask/HouseDebris_small"};
    Widget<> Hint{this, "root/Reward/Hint"};
    Widget<SurpButton> SkipBtn{this, "root/SkipBtn"};
};

/// Opens every chest of the game. A chest is rolled and granted at once; the panel only shows what it held, a reward
/// for each tap. Chests that come while it is open wait their turn.
class ChestOpenPanel final : public UIPanel<ChestOpenPanelCom> {
public:
    ChestOpenPanel();

    /// Without `isShow` nothing is seen.
    static void OpenChest(ChestType type, bool isShow);
    /// The chest of a new chapter, among the clouds of the journey, which part after it.
    static void OpenChapterChest(ChestType type);
    /// Adds a chest to the open panel.
    void SetItem(ChestType type, bool cloud);

    void Init() override;
    void Show() override;
    void Close() override;

private:
    void DropChest();
    void OnPress();
    void NextReward();
    void Display(const PropModel& reward, ChestType chest);
    void ShowRewardNodes(bool shown);
    void Skip();

    std::deque<ChestReward> rewardStep_;
    PropList allRewards_;
    std::shared_ptr<ManagerNode> managerNode_;
    bool cloud_ = false;
    /// The first chest of the queue is open, with its first reward on show.
    bool isShowingReward_ = false;
};
