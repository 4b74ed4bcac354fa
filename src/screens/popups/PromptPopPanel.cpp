#include "screens/popups/PromptPopPanel.h"

#include "engine/motion/Tween.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(PromptPopPanelCom);

namespace {

constexpr float kReadSeconds = 0.6f;
constexpr float kFadeSeconds = 1;

}  // namespace

void PromptPopPanel::ShowStr(std::string text) { Mgr::uiMgr->Add<PromptPopPanel>()->AddHint(std::move(text)); }

void PromptPopPanel::AddHint(std::string text) {
    const Ref<SceneObject> hint = m_panel->Tip->Clone(m_go);
    hint->Child(0)->GetComponent<Text>()->SetText(std::move(text));
    hint->GetComponent<TweenAnimation>()->onComplete.Add(Closure(this, [this, hint] { PopFinish(hint); }));
    hint->SetActive(true);
    Tween::Fade(hint, 0, kFadeSeconds).SetDelay(kReadSeconds).SetEase(Ease::OutQuad).RealTime();
    ++hintCount_;
}

void PromptPopPanel::PopFinish(const Ref<SceneObject>& hint) {
    hint->Destroy();
    if (--hintCount_ == 0) CloseSelf();
}
