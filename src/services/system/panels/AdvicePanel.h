#pragma once

#include "engine/ui/TextInput.h"
#include "framework/ui/Panel.h"

class AdvicePanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "Panel/Bg/CloseBtn"};
    Widget<SurpButton> SendBtn{this, "Panel/Bg/SendBtn"};
    Widget<SurpButton> MailBtn{this, "Panel/Bg/MailBtn"};
    Widget<TextInput> Input{this, "Panel/Bg/Input"};
};

/// A form for suggestions, which travel as analytics events. The first one earns a few gems.
class AdvicePanel final : public UIPanel<AdvicePanelCom> {
public:
    AdvicePanel() { uiLayer = eUILayer::Pop; }

    void Init() override;

private:
    void SendCB();
    void JumpToMail();
};
