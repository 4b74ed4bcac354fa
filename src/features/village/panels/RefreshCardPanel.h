#pragma once

#include "framework/ui/Panel.h"

class RefreshCardPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "Root/Bg/CloseBtn"};
    Widget<SurpButton> CancelBtn{this, "Root/Bg/Content/CancelBtn"};
    Widget<SurpButton> ConfirmBtn{this, "Root/Bg/Content/ConfirmBtn"};
    Widget<Text> Desc_frontTxt{this, "Root/Bg/Content/Desc/Desc_front"};
    Widget<Text> Desc_BackTxt{this, "Root/Bg/Content/Desc/Desc_Back"};
};

/// Asks before gems are spent on new card offers.
class RefreshCardPanel final : public UIPanel<RefreshCardPanelCom> {
public:
    void Init() override;
    /// Runs once the gems are paid.
    void InitRefreshCB(Action callback) { refreshCB_ = std::move(callback); }

private:
    void RefreshCB();

    Action refreshCB_;
};
