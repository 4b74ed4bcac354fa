#pragma once

#include "framework/ui/Panel.h"

QUELLAN_ENUM(RABtnStage, Hide, InHome, InActivityScence);

/// The HUD's way into the current activity, with the time left; inside the activity, the way home.
class RotationActivityBtnCom final : public ViewCom {
private:
    void OnBound() override;
    void OnUpdate() override;
    void RefreshView();
    void SetActive(RABtnStage stage);
    void UpdateTime();

    Widget<Button> HomeBtn{this, "HomeBtn"};
    Widget<Button> AcitvityBtn{this, "ActivityBtn"};
    Widget<Image> Picture{this, "ActivityBtn/Picture"};
    Widget<Text> NameText{this, "ActivityBtn/Name"};
    Widget<Text> TimeText{this, "ActivityBtn/Time/Text"};

    float sinceTick_ = 0;
};
