#pragma once

#include "framework/ui/Panel.h"

class RateUsPanelCom final : public ViewCom {
public:
    Widget<Image> Mask{this, "Mask"};
    Widget<SurpButton> CloseBtn{this, "Android/CloseBtn"};
    Widget<Text> MessageText{this, "Android/MessageText"};
    Widget<> Stars{this, "Android/Stars"};
    Widget<SurpButton> RateBtn{this, "Android/RateBtn"};
    Widget<Text> RateText{this, "Android/RateBtn/Text"};
    Widget<Image> Smile{this, "Android/Smile"};
};

/// Asks for a rating, once. Five stars lead to the store's review and fewer to a mail; either earns a few gems.
class RateUsPanel final : public UIPanel<RateUsPanelCom> {
public:
    RateUsPanel() { uiLayer = eUILayer::Pop; }

    void Init() override;
    void Close() override;

private:
    void LightUp(int stars);
    void Rate();

    /// 0 until the player has chosen.
    int stars_ = 0;
};
