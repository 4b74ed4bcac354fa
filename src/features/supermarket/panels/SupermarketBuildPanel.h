#pragma once

#include "screens/popups/BuildPanelView.h"

class SupermarketBuildPanelCom final : public BuildPanelView {};

/// Starts the supermarket's build and sells ways to shorten it. However the build ends, it gives way to the
/// supermarket's own panel.
class SupermarketBuildPanel final : public UIPanel<SupermarketBuildPanelCom> {
public:
    SupermarketBuildPanel() { uiLayer = eUILayer::Pop; }

    void Init() override;

private:
    void UpdateInfo();
    Routine CountDown();
    void OnClickBuild();
    void OnClickFinish();

    int costGem_ = 0;
    bool hasReportedAdvert_ = false;
};
