#pragma once

#include "screens/popups/BuildPanelView.h"

class WorkShopBuildPanelCom final : public BuildPanelView {};

/// Starts the workshop's build and sells ways to shorten it. However the build ends, it gives way to the workshop's
/// own panel.
class WorkShopBuildPanel final : public UIPanel<WorkShopBuildPanelCom> {
public:
    WorkShopBuildPanel() { uiLayer = eUILayer::Pop; }

    void Init() override;

private:
    Routine CountDown();
    void UpdateInfo();
    void BuildWorkShop();
    void GemPass();

    int costGem_ = 0;
    bool hasReportedAdvert_ = false;
};
