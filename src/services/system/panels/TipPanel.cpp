/*
 * Each message floats on its own clone and in its own routine, so tips may overlap. They share a
 * count of live tips, and the one that brings it to 0 closes the panel.
 */
#include "services/system/panels/TipPanel.h"

#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(TipPanelCom);

namespace {

constexpr Vec3 kEntry(0, 1500, 0);
constexpr Vec3 kRest(0, 500, 0);
constexpr Vec3 kExit(0, 2000, 0);
constexpr float kBackgroundAlpha = 0.6039216f;
constexpr float kSlideIn = 0.5f;
constexpr float kFadeIn = 1;
constexpr float kSlideOut = 0.7f;
constexpr float kFadeOut = 0.5f;

}  // namespace

void TipPanel::Show(std::string info, float time) {
    const auto panel = Mgr::uiMgr->Add<TipPanel>();
    panel->StartRoutine(panel->Float(std::move(info), time));
}

Routine TipPanel::Float(std::string info, float time) {
    const Ref<SceneObject> tip = m_panel->Root->Clone(m_go);
    const Ref<SceneObject> background = tip->Find("BG");
    const Ref<SceneObject> label = tip->Find("BG/InfoTxt");
    label->GetComponent<Text>()->SetText(std::move(info));
    tip->SetActive(true);
    tip->SetLocalPosition(kEntry);
    ++liveTips_;

    Tween::LocalMove(tip, kRest, kSlideIn).SetEase(Ease::OutQuart);
    Tween::Fade(background, kBackgroundAlpha, kFadeIn);
    Tween::Fade(label, 1, kFadeIn);
    // The time runs from the start of the entry: of the default 3 seconds, the slide takes the
    // first 0.5 and the fade the first 1.
    co_await Seconds(time);

    Tween::LocalMove(tip, kExit, kSlideOut).SetEase(Ease::OutQuart);
    Tween::Fade(background, 0, kFadeOut);
    Tween::Fade(label, 0, kFadeOut);
    // The wait follows the fade and not the longer slide, since the tip is already invisible after
    // 0.5 of the slide's 0.7 seconds.
    co_await Seconds(kFadeOut);

    tip->Destroy();
    if (--liveTips_ == 0) CloseSelf();
}
