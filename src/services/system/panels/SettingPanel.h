#pragma once

#include "engine/ui/Slider.h"
#include "framework/ui/Panel.h"

class SettingPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "Root/Bg/Title/CloseBtn"};
    Widget<SurpButton> DebugBtn{this, "Root/Bg/Title/DebugBtn"};
    // Each holds an "OnBtn" and an "OffBtn", of which one is shown.
    Widget<> Music{this, "Root/Bg/Grid/Music"};
    Widget<> Sound{this, "Root/Bg/Grid/Sound"};
    Widget<> Vibration{this, "Root/Bg/Grid/Vibration"};
    Widget<Slider> Volume{this, "Root/Bg/Grid/Slider/Slider"};
    Widget<SurpButton> LanguageBtn{this, "Root/Bg/Grid/Language/Button"};
    Widget<Text> LanguageTitle{this, "Root/Bg/Grid/Language/Button/Title"};
    Widget<SurpButton> PrivacyBtn{this, "Root/Bg/Grid/PrivacyBtn"};
    Widget<SurpButton> MailBtn{this, "Root/Bg/Grid/MailBtn"};
    Widget<> Login{this, "Root/Bg/Login"};
    Widget<SurpButton> LoginBtn{this, "Root/Bg/Login/LoginBtn"};
    Widget<> SaveData{this, "Root/Bg/SaveData"};
    Widget<SurpButton> SaveBtn{this, "Root/Bg/SaveData/SaveBtn"};
    Widget<Text> VersionTxt{this, "Root/Bg/VersionTxt"};
};

/// Sound, music, vibration, language and the cloud save. Five quick taps on its title ask for the debug panel.
class SettingPanel final : public UIPanel<SettingPanelCom> {
public:
    SettingPanel() { uiLayer = eUILayer::Pop; }

    void Init() override;

private:
    void HookSwitch(const Ref<SceneObject>& pair, bool on, void (*apply)(bool on));
    void DrawLanguage();
    void DrawCloud();
    void CountDebugTap();
    void WriteMail();
    void Leave();

    int debugTaps_ = 0;
    double lastDebugTap_ = 0;
};
