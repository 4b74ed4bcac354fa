/*
 * Declares the summary panel, opened through a static call, and the cell that draws one reward in
 * it. The cells report back to the panel by event, not by a direct call.
 */
#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/ui/Panel.h"
#include "player/PropTypes.h"

class ChestRewardPanelCom final : public ViewCom {
public:
    Widget<ScrollView> Reward{this, "root/Reward"};
    Widget<UGUIListAdapter> Content{this, "root/Reward/viewport/content"};
    Widget<SurpButton> ClaimBtn{this, "root/ClaimBtn"};
};

/// All that the skipped chests held, at a glance. It only shows: the rewards have been granted.
class ChestRewardPanel final : public UIPanel<ChestRewardPanelCom> {
public:
    ChestRewardPanel() { uiLayer = eUILayer::Pop; }

    // Takes the rewards as they came from the chests; they are summarised on the way into the
    // list.
    static void OpenChestReward(const PropList& chestRewards);

    void Init() override;
};

class ChestRewardNodeCom final : public ViewCom {
public:
    Widget<Image> Icon{this, "icon"};
    // Parent of the badge, the card art and its light, so hiding it clears all three.
    Widget<> ManagerIcon{this, "managerIcon"};
    Widget<> NewBadge{this, "managerIcon/new"};
    Widget<Image> CardArt{this, "managerIcon/icon"};
    Widget<> Toplight{this, "managerIcon/icon/toplight"};
    Widget<> BigMask{this, "mask"};
    Widget<> HouseDebris_big{this, "mask/HouseDebris_big"};
    Widget<Image> PropIcon{this, "prop/icon"};
    Widget<> SmallMask{this, "prop/mask"};
    Widget<> HouseDebris_small{this, "prop/mask/HouseDebris_small"};
    Widget<Text> Amount{this, "prop/Text"};
};

/// One cell of the summary.
class ChestRewardNode final : public ListRow<ChestRewardNodeCom, PropPtr> {
public:
    void UpdateView(int index, const PropPtr& reward) override;

private:
    void DropIn();
    // Needs a reward of manager cards, since it reads GetType2 as the manager's id.
    void ShowCards(const PropModel& cards);
};
