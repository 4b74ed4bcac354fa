#pragma once

#include "engine/ui/Slider.h"
#include "framework/ui/Panel.h"

class MissionModel;

/// The HUD's bar with the mission that is closest to its target. A tap opens the missions.
class MissionNodeCom final : public ViewCom {
private:
    void OnBound() override;
    void UpdateInfo();
    void MissionNodeBtnCB();

    Widget<Button> MissionNodeBtn{this, "Button"};
    Widget<Slider> MissionBar{this, "Button/Bar"};
    Widget<Text> MissionText{this, "Button/Text"};
    Widget<Image> MissionIconImg{this, "Button/Icon"};
    Widget<> MissionCompleterImg{this, "Button/Completer"};
    Widget<> MissionBgBarMask{this, "Button/Shine"};

    std::shared_ptr<MissionModel> showMission_;
};
