/*
 * Declares the activity's panel and the row for one target on its reward path. Each comes as a
 * pair: a view class that finds the widgets by their path, and a class that fills them. The panel
 * hands the small missions to RewardList, which shows each through a ChristmasRewardNode. The
 * paths must match the object names in the view, or the widgets are not found.
 */
#pragma once

#include "framework/ui/Panel.h"

class ChristmasMissionModel;

class ChristmasRewardNodeCom final : public ViewCom {
public:
    Widget<Image> ChristmasRewardNodeImg{this, ""};
    Widget<Image> rewardIconImg{this, "rewardIcon"};
    // ShowAmount() puts the hundreds here and the tens and units in the next two, hiding leading
    // zeros.
    Widget<Image> rewardNum_hd{this, "rewardIcon/num/num_hd"};
    Widget<Image> rewardNum_td{this, "rewardIcon/num/num_td"};
    Widget<Image> rewardNum_d{this, "rewardIcon/num/num_d"};
    Widget<Image> iconImg{this, "progress/icon"};
    Widget<Text> incomeTxt{this, "progress/income"};
    // At most one of the three arrows is shown, by the direction that the layout gives this row.
    Widget<> downArrow{this, "downArrow"};
    Widget<> rightArrow{this, "rightArrow"};
    Widget<> leftArrow{this, "leftArrow"};
    Widget<> completedImg{this, "completed"};
};

/// One target on the winding path of the activity's rewards.
class ChristmasRewardNode final : public ListRow<ChristmasRewardNodeCom, std::shared_ptr<ChristmasMissionModel>> {
public:
    void Init() override;
    void UpdateView(int index, const Element& mission) override;

private:
    void ShowAmount(int amount);
    void UpdateArrowIcon();

    // The mission's id, used as an index into the layout's directions; 0 until the first
    // UpdateView().
    int id_ = 0;
};

class ChristmasAreaPanelCom final : public ViewCom {
public:
    Widget<Text> TitleTxt{this, "Root/bg/Title"};
    Widget<Button> CloseBtn{this, "Root/bg/CloseBtn"};
    Widget<UGUIListAdapter> RewardList{this, "Root/main/RewardList"};
    Widget<UGUIListAdapter> BigRewardList{this, "Root/main/RewardTen/rewards"};
    Widget<Image> ProgressIcon{this, "Root/main/RewardTen/progress/icon"};
    Widget<Text> incomeTxt{this, "Root/main/RewardTen/progress/income"};
    Widget<> completedImg{this, "Root/main/RewardTen/completed"};
    // Hidden unless the activity is open.
    Widget<> timeObj{this, "Root/main/show/time"};
    Widget<Text> timeTxt{this, "Root/main/show/time/txt"};
    Widget<Button> EnterBtn{this, "Root/main/show/EnterBtn"};
    /// A word of encouragement in the button's place.
    Widget<Text> EmptyObj{this, "Root/main/show/empty"};
};

/// The current activity: its targets and rewards, the time left and the way in. Opening it pays whatever is due.
class ChristmasAreaPanel final : public UIPanel<ChristmasAreaPanelCom> {
public:
    // Set in the constructor, so that the layer is known before Init() runs.
    ChristmasAreaPanel() { uiLayer = eUILayer::Pop; }

private:
    void Init() override;
    void InitView();
    void ShowMissions();
    void UpdateTime();
    Routine GetReward();
    void EnterBtnCB();
    void CloseBtnCB();
};
