#pragma once

#include "framework/ui/Panel.h"
#include "services/ads/panels/ADBtnCom.h"

class SupermarketBuildPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "Bg/CloseBtn"};
    Widget<SurpButton> BuildBtn{this, "Bg/Center/BuildBtn"};
    Widget<Text> CostTxt{this, "Bg/Center/BuildBtn/CostInfo/Cost"};
    Widget<ADBtnCom> ADBtn{this, "Bg/Center/ADBtn"};
    Widget<SurpButton> AcceptBtn{this, "Bg/Center/AcceptBtn"};
    Widget<Text> AcceptText{this, "Bg/Center/AcceptBtn/CostInfo/Cost"};
    Widget<Text> DescTxt{this, "Bg/Center/Desc"};
    Widget<Image> ProgressFill{this, "Bg/Center/Progress/Fill"};
    Widget<Text> ProgressTxt{this, "Bg/Center/Progress/Text"};
};

/// Starts the supermarket's build and sells ways to shorten it. However the build ends, it gives way to the
/// supermarket's own panel.
class SupermarketBuildPanel final : public UIPanel<SupermarketBuildPanelCom> {
public:
    SupermarketBuildPanel() { uiLayer = eUILayer::Pop; }

    void Init() override;

private:
    void UpdateInfo();
    void UpdateProgress();
    Routine CountDown();
    void OnClickBuild();
    void OnClickFinish();

    int costGem_ = 0;
    bool hasReportedAdvert_ = false;
};
