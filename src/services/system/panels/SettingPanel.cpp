/*
 * Connects the settings screen to sound, vibration, language and the cloud save. Init shows each
 * stored value before it hooks the control that changes it, and the three switches share one
 * helper that is given the function to apply. The language title is redrawn on an event, while the
 * cloud rows are checked every frame.
 */
#include "services/system/panels/SettingPanel.h"

#include "Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/audio/AudioManager.h"
#include "framework/localization/ILocalizationManager.h"
#include "player/SaveStatic.h"
#include "save/CloudManager.h"
#include "screens/popups/PromptPopPanel.h"
#include "services/system/FeedbackMail.h"
#include "services/system/OpenLink.h"
#include "services/system/VibrationUtils.h"
#include "services/system/panels/LanguagePanel.h"

QUELLAN_COMPONENT(SettingPanelCom);

namespace {

void SetMusic(bool on) { Mgr::audioMgr->EnableBgm(on); }

void SetSound(bool on) {
    Mgr::audioMgr->EnableSound(on);
    // Raised after the manager has been given the new value, so that listeners react to the change
    // and not ahead of it.
    EvtDispatcher::Trigger(Events::Control3DSound);
}

void SetVibration(bool on) {
    // The running flag and the stored setting change together, so they agree until the next press.
    VibrationUtils::vibrate = on;
    SaveStatic::SaveSettinginfoVibrate(on);
    SaveStatic::SaveSettingInfo();
}

void DrawSwitch(const SceneObject& pair, bool on) {
    pair.Find("OnBtn")->SetActive(on);
    pair.Find("OffBtn")->SetActive(!on);
}

void SaveToCloud() {
    Mgr::cloudMgr->Save([](bool saved) {
        // The callback brings only a yes or no, so every failure is told with the same text.
        PromptPopPanel::ShowStr(Localize(saved ? "SettingPanel_SaveSuccess" : "NetworkConnectPanel_Desc"));
    });
}

}  // namespace

void SettingPanel::Init() {
    HoldMask();
    HookSwitch(m_panel->Music, SaveStatic::GetSettinginfoBgm(), SetMusic);
    HookSwitch(m_panel->Sound, SaveStatic::GetSettinginfoSound(), SetSound);
    HookSwitch(m_panel->Vibration, SaveStatic::GetSettinginfoVibrate(), SetVibration);
    // Set silently and before the listener is added, so that opening the panel does not count as
    // moving the slider.
    m_panel->Volume->SetValueSilently(SaveStatic::GetSettinginfoBgmAdjust());
    m_panel->Volume->onValueChanged.Add(Bind(Mgr::audioMgr, &AudioManager::SetVoiceAdjust));

    m_panel->LanguageBtn->onClick.Add([] { Mgr::uiMgr->Add<LanguagePanel>(); });
    m_panel->PrivacyBtn->onClick.Add(
        [] { OpenLink(QUELLAN_PRIVACY_URL, Localize("Links_NoBrowser", QUELLAN_PRIVACY_URL)); });
    m_panel->MailBtn->onClick.Add(Bind(this, &SettingPanel::WriteMail));
    m_panel->LoginBtn->onClick.Add(Bind(Mgr::cloudMgr, &CloudManager::Init));
    m_panel->SaveBtn->onClick.Add(SaveToCloud);
    m_panel->DebugBtn->onClick.Add(Bind(this, &SettingPanel::CountDebugTap));
    m_panel->CloseBtn->onClick.Add(Bind(this, &SettingPanel::Leave));
    m_panel->VersionTxt->SetText(std::string("v") + QUELLAN_VERSION);

    DrawLanguage();
    Listen(Events::ChangeLanguage, Bind(this, &SettingPanel::DrawLanguage));
    DrawCloud();
    // The sign-in ends when it ends, and tells nobody.
    EveryFrame(Bind(this, &SettingPanel::DrawCloud));
}

void SettingPanel::HookSwitch(const Ref<SceneObject>& pair, bool on, void (*apply)(bool)) {
    DrawSwitch(*pair, on);
    // The visible button stands for the present state, so pressing it asks for the opposite:
    // "OffBtn" turns the setting on. The closure copies the Ref and does not rely on the parameter
    // outliving this call.
    for (const auto& [button, wanted] : {std::pair("OffBtn", true), {"OnBtn", false}}) {
        pair->Find<SurpButton>(button)->onClick.Add(Closure(this, [=, wanted = wanted] {
            // This comes before `apply`, so a press on the vibration switch itself still runs
            // under the old setting.
            VibrationUtils::Vibrate();
            DrawSwitch(*pair, wanted);
            apply(wanted);
        }));
    }
}

void SettingPanel::DrawLanguage() {
    m_panel->LanguageTitle->SetText(LanguagePanel::DisplayName(Mgr::localizationMgr->GetCurLanguage()));
}

void SettingPanel::DrawCloud() {
    // The two rows exclude each other: signing in is offered until it has succeeded, saving from
    // then on.
    m_panel->Login->SetActive(!Mgr::cloudMgr->IsLogined());
    m_panel->SaveData->SetActive(Mgr::cloudMgr->IsLogined());
}

void SettingPanel::CountDebugTap() {
    constexpr double kLongestGap = 2;
    constexpr int kTapsNeeded = 5;
    // The exchange stores this tap's time and hands back the previous one. Taps at 10, 11, 12, 13
    // and 14 seconds reach five; a tap at 17 would start again at one. The count is not cleared on
    // success, so a sixth quick tap raises the event again.
    if (Clock::Time() - std::exchange(lastDebugTap_, Clock::Time()) > kLongestGap) debugTaps_ = 0;
    if (++debugTaps_ < kTapsNeeded) return;
    Log::Warning("GM Open");
    EvtDispatcher::Trigger(Events::GMPanelOpen);
}

void SettingPanel::WriteMail() {
    OpenFeedbackMail(" Android Mobile");
    Leave();
}

void SettingPanel::Leave() {
    VibrationUtils::Vibrate();
    CloseSelf();
}
