#pragma once

#include "framework/ui/Panel.h"
#include "player/PropTypes.h"

class ItemNodeCom final : public ViewCom {
public:
    Widget<Text> Title{this, "Title"};
    Widget<SurpButton> GetBtn{this, "GetBtn"};
    Widget<UGUIListAdapter> Rewards{this, "ScrollRect/ViewPort/Rewards"};
};

/// One tier of the recharge activity.
class ItemNode final : public ListRow<ItemNodeCom, PropList> {
public:
    void Init() override;
    void UpdateView(int index, const PropList& rewards) override;

private:
    void GetReward();

    int index_ = 0;
};

class RechargeActivityPanelCom final : public ViewCom {
public:
    Widget<Button> CloseBtn{this, "Root/Top/CloseBtn"};
    Widget<Text> Time{this, "Root/Bottom/DescNode/TimeNode/Time"};
    Widget<UGUIListAdapter> Content{this, "Root/Bottom/ViewPort/Content"};
};

/// The tiers of the recharge activity, and how far the player's purchases have reached.
class RechargeActivityPanel final : public UIPanel<RechargeActivityPanelCom> {
private:
    void Init() override;
    void Refresh();
};

/// The HUD's button for that panel, with the time left. It hides its own object unless the activity runs.
class ActivntyBtnCom final : public ViewCom {
public:
    void Init();

private:
    void OnUpdate() override;
    void Refresh();

    Widget<::Button> Button{this, ""};
    Widget<Text> TimeText{this, "Time/Text"};

    float sinceTick_ = 0;
};
