#pragma once

#include "engine/ui/Slider.h"
#include "features/construction/model/ConstructionModel.h"
#include "framework/ui/Panel.h"
#include "services/ads/panels/ADBtnCom.h"

class ConstructionBuildPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "Root/Top/CloseBtn"};
    Widget<UGUIListAdapter> Stages{this, "Root/Bottom/Viewprot"};
};

/// The unfinished yard: its build stages so far, a row each. When the last is completed it gives way to the
/// ConstructionPanel.
class ConstructionBuildPanel final : public UIPanel<ConstructionBuildPanelCom> {
public:
    void Init() override;

private:
    void RefreshVilageBuild();
    void UpdateVillageModels();
    void InspectGuide();
};

class ConstructionBuildNodeCom final : public ViewCom {
public:
    Widget<Image> Icon{this, "Top/Icon"};
    Widget<Text> StageTitle{this, "Top/Stage/StageTitle"};
    Widget<Text> Desc{this, "Top/Desc"};
    Widget<> Complete{this, "Top/Complete"};
    Widget<> Progress{this, "Top/Progress"};
    Widget<Text> Time{this, "Top/Progress/Time"};
    Widget<Slider> Bar{this, "Top/Progress/Bg"};
    Widget<Text> Percent{this, "Top/Progress/Bg/Text"};
    Widget<SurpButton> BuildBtn{this, "Top/BuildBtn"};
    Widget<Text> CostNum{this, "Top/BuildBtn/PropItem2/Num"};
    Widget<Image> CostIcon{this, "Top/BuildBtn/PropItem2/Icon"};
    Widget<> Bottom{this, "Bottom"};
    Widget<ADBtnCom> SkipBtn{this, "Bottom/SkipBtn"};
    Widget<SurpButton> GemSkipBtn{this, "Bottom/GemSkipBtn"};
    Widget<SurpButton> ComBtn{this, "Bottom/ComBtn"};
};

/// One build stage of the yard: its price, then its countdown with the ways to shorten it, then its tick.
class ConstructionBuildNode final : public ListRow<ConstructionBuildNodeCom, ConstructionBuildModel> {
public:
    void Init() override;
    void UpdateView(int index, const ConstructionBuildModel& stage) override;

private:
    void DrawNotBegun();
    void DrawRunning();
    void UpdateTime();
    void FollowCountdown();

    void Build();
    void BuildDis();
    void Skip();
    void GemSkip();

    std::optional<ConstructionBuildModel> stage_;
    /// The seconds left that the row shows.
    float time_ = 0;
};
