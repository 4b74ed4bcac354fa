#pragma once

#include "engine/ui/TextInput.h"
#include "framework/ui/Panel.h"

class DebugPanelItemCom final : public ViewCom {
public:
    Widget<Text> titleTxt{this, "Title"};
    Widget<TextInput> inputField{this, "Input"};
    Widget<SurpButton> btn{this, "Btn"};
    Widget<Text> btnTxt{this, "Btn/Text"};
};

class DebugPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "CloseBtn"};
    Widget<> ItemTemplate{this, "Root/ScrollRect/ViewPort/Content/Item"};
};

/// Short cuts for trying a build. It shows a single locked row until the access code has been typed in this run.
class DebugPanel final : public UIPanel<DebugPanelCom> {
public:
    DebugPanel() { uiLayer = eUILayer::Pop; }

    void Init() override;

private:
    void RefreshDebugs();
    void AddGrants();
    void AddTools();
    void AddReadouts();
    void TryUnlock(const std::string& code);

    DebugPanelItemCom& AddLine(const std::string& title);
    DebugPanelItemCom& AddFunction(const std::string& title, const std::string& btnTxt, Action cb);
    /// Rebuilds the rows afterwards, because its title tells the state.
    void AddSwitch(const std::string& title, const std::string& btnTxt, void (*flip)());
    void AddTextFunction(const std::string& title, const std::string& btnTxt, const std::string& preset,
                         Callback<const std::string&> cb);
    /// Calls back only with a whole number above 0.
    void AddNumberFunction(const std::string& title, const std::string& btnTxt, const std::string& preset,
                           void (*cb)(int));

    std::vector<Ref<SceneObject>> items_;
};
