#pragma once

#include "framework/ui/Panel.h"

class CloudDataPanelCom final : public ViewCom {
public:
    Widget<SurpButton> OldPlayerBtn{this, "Root/Bg/Btn"};
    Widget<SurpButton> NewPlayerBtn{this, "Root/Bg/Text"};
};

/// Asks a signed-in player at their first start whether to begin anew or to load their cloud save.
class CloudDataPanel final : public UIPanel<CloudDataPanelCom> {
public:
    /// `cb` runs after the choice, and after the cloud save has been applied when that was chosen.
    static void AddCallBack(Action cb);

    CloudDataPanel();
    void Init() override;

private:
    void OnOldPlayer();
    void OnNewPlayer();

    Action callback_;
};
