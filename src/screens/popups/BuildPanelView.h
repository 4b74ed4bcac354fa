#pragma once

#include "framework/ui/Panel.h"
#include "services/ads/panels/ADBtnCom.h"

/// The view of a panel that starts a building and sells ways to shorten the wait: the template "BuildPanel".
class BuildPanelView : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "Bg/CloseBtn"};
    Widget<SurpButton> BuildBtn{this, "Bg/Center/BuildBtn"};
    Widget<ADBtnCom> ADBtn{this, "Bg/Center/ADBtn"};
    Widget<SurpButton> AcceptBtn{this, "Bg/Center/AcceptBtn"};

    /// Before the build: what it is good for, how long it takes and the money that it costs.
    void ShowOffer(const char* descKey, int seconds, int cost);
    /// During the build. Gives the gems that it asks for finishing at once.
    int ShowProgress(double secondsLeft, int seconds);

private:
    void ShowButtons(bool isStarted);

    Widget<Text> CostTxt{this, "Bg/Center/BuildBtn/CostInfo/Cost"};
    Widget<Text> AcceptText{this, "Bg/Center/AcceptBtn/CostInfo/Cost"};
    Widget<Text> DescTxt{this, "Bg/Center/Desc"};
    Widget<Image> ProgressFill{this, "Bg/Center/Progress/Fill"};
    Widget<Text> ProgressTxt{this, "Bg/Center/Progress/Text"};
};
