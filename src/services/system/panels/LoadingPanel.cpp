#include "services/system/panels/LoadingPanel.h"

#include <algorithm>
#include <iterator>

#include "Settings.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiPainter.h"
#include "framework/localization/ILocalizationManager.h"
#include "framework/time/TimeScaleStatic.h"
#include "framework/utils/AppUtils.h"
#include "player/DataStatic.h"
#include "screens/offline/OfflinePanel.h"

QUELLAN_COMPONENT(LoadingPanelCom);

namespace {

/// Where the templates of panels, rows and the kit are written.
constexpr std::string_view kPanelFolder = "content/ui/";

}  // namespace

LoadingPanel::LoadingPanel() {
    uiLayer = eUILayer::Loadinging;
    canBack = false;
}

void LoadingPanel::Init() {
    FitPicture();
    WarmUpPictures();
    StartRoutine(PrepareTemplates());
    m_panel->Version->SetText(Localize("Common_Version", QUELLAN_VERSION));
    // The factory's terms: the village's are told where the player leaves it.
    m_panel->Desc->SetText(OfflinePanel::Terms("LoadingPanel_Desc", false));
    if (DataStatic::FirstLoadFinish) {
        // The logo has been seen: straight to the bar.
        m_panel->Desc->Owner().SetActive(true);
        m_panel->Loading->Owner().SetActive(true);
        m_panel->Version->Owner().SetActive(true);
        m_panel->Bg->Owner().SetActive(true);
        m_panel->Mask->SetActive(false);
        return Begin();
    }
    m_panel->Logo->onComplete.Add(Bind(this, &LoadingPanel::Begin));
    m_panel->Logo->Restart();
}

void LoadingPanel::Close() {
    EvtDispatcher::Trigger(Events::LoadPanelRemove);
    UiPainter::PaintNextExactly();
    UIPanel::Close();
}

void LoadingPanel::WarmUpPictures() {
    // Numbers and prices are mostly filled in, so their digits and the store's currency are in no text.
    std::string texts = "0123456789" + AppUtils::GetSymbol();
    if (Mgr::localizationMgr) {
        for (const auto& [key, text] : Mgr::localizationMgr->GetCurDic()) texts += text;
    }
    UiPainter::WarmUp(Sprites::All(), texts);
}

Routine LoadingPanel::PrepareTemplates() {
    constexpr std::size_t kTemplatesPerFrame = 8;
    std::vector<const Template*> panels;
    std::ranges::copy_if(Template::All(), std::back_inserter(panels),
                         [](const Template* entry) { return entry->Source().Where().starts_with(kPanelFolder); });
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (i % kTemplatesPerFrame == 0) co_await NextFrame();
        panels[i]->Prepare();
    }
}

void LoadingPanel::SetLoadingProgress(float progress) {
    currentProgress_ = progress;
    changeProgressSpeed_ = progress - m_panel->Loading->GetValue();
}

void LoadingPanel::FitPicture() {
    constexpr float kPictureAspect = 1080.0f / 1920;
    if (AppUtils::IsIPad()) {
        m_panel->Bg->SetKeepAspect(false);
        m_panel->Bg->Transform().FillParent();
    } else {
        // It keeps its shape and grows until it covers the screen, whether that is taller or wider than the picture.
        const float taller = Screen::Size().y / Screen::Size().x * kPictureAspect;
        m_panel->Bg->Owner().SetLocalScale(std::max({1.0f, taller, 1 / taller}));
    }
}

void LoadingPanel::Begin() {
    DataStatic::FirstLoadFinish = true;
    EveryFrame(Bind(this, &LoadingPanel::MoveBar));
    StartRoutine(CountDots());
}

void LoadingPanel::MoveBar() {
    const float shown = m_panel->Loading->GetValue();
    if (shown >= 1) {
        CloseSelf();
    } else if (shown < currentProgress_) {
        m_panel->Loading->SetValue(shown + changeProgressSpeed_ * TimeScaleStatic::Inst().GetGameTimeDeltaTime());
    }
}

Routine LoadingPanel::CountDots() {
    constexpr size_t kMostDots = 3;
    constexpr float kSecondsPerDot = 0.5f;
    for (size_t dots = 1;; dots = dots % kMostDots + 1) {
        m_panel->LoadingTitle->SetText(Localize("Common_Loading") + std::string(dots, '.'));
        co_await Seconds(kSecondsPerDot);
    }
}
