#pragma once

#include "framework/ui/Panel.h"

class QuitPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "Root/CloseBtn"};
    Widget<SurpButton> ConfirmBtn{this, "Root/ConfirmBtn"};
    Widget<SurpButton> CancelBtn{this, "Root/CancelBtn"};
};

/// A plain confirmation for quitting. It watches the Escape key itself, for scenes in which nothing else does.
class QuitPanel final : public UIPanel<QuitPanelCom> {
public:
    void Init() override;

private:
    void CloseOnEscape();
};
