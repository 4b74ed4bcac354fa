#pragma once

#include "engine/ui/Slider.h"
#include "framework/ui/Panel.h"

class ChristmasMissionModel;

class ChristmasRewardSmallNodeCom final : public ViewCom {
public:
    Widget<Image> RewardImg{this, ""};
    Widget<> SparkleEffect{this, "ItemSparkleSoftWhite"};
    Widget<> CompletedObj{this, "Completed"};
};

/// A reward on the strip: it sparkles once it is due, and turns grey with a tick once paid.
class ChristmasRewardSmallNode final
    : public ListRow<ChristmasRewardSmallNodeCom, std::shared_ptr<ChristmasMissionModel>> {
public:
    void UpdateView(int index, const Element& mission) override;
};

/// The strip across the top of the HUD in an activity chapter: the income so far, with the rewards along the way.
/// The HUD shows it and answers its tap.
class ChristmasTopMissionCom final : public ViewCom {
public:
    /// Draws it afresh.
    void Init(int mainPanelLayer);

private:
    void OnBound() override;
    void OnEnable() override { isStale_ = true; }
    void OnUpdate() override;
    void RegisterLayout();
    void UpdateChristmasMission();

    Widget<Image> lastRewardImg{this, "ChristmasTopMission/End"};
    Widget<> lastRewardSparkle{this, "ChristmasTopMission/End/Sparkle"};
    Widget<> lastRewardCompleted{this, "ChristmasTopMission/End/Completed"};
    Widget<UGUIListAdapter> rewardList{this, "ChristmasTopMission/Content"};
    Widget<Slider> slider{this, "ChristmasTopMission/Progress"};

    /// Money changes many times a frame; the strip follows once.
    bool isStale_ = true;
};
