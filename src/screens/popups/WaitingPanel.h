#pragma once

#include "framework/ui/Panel.h"

class WaitingPanelCom final : public ViewCom {
public:
    Widget<Text> InfoTxt{this, "Root/Middle/WaitGo/Info/InfoTxt"};
};

/// Covers the screen with a spinner for as long as it is open.
class WaitingPanel final : public UIPanel<WaitingPanelCom> {
public:
    WaitingPanel();
};
