#include "screens/popups/PromptPopPanel.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

QUELLAN_COMPONENT(PromptPopPanelCom);

namespace {

constexpr float kReadSeconds = 0.6f;
constexpr float kFadeSeconds = 1;
/// Room between two hints of a stack; more than a new one swells as it pops in.
constexpr float kStackGap = 12;

/// The hint's lower and upper edge in the panel.
std::pair<float, float> EdgesOf(const SceneObject& hint) {
    const auto& place = *hint.GetComponent<RectTransform>();
    const float y = hint.LocalPosition().y;
    return {y - place.Size().y * place.Pivot().y, y + place.Size().y * (1 - place.Pivot().y)};
}

}  // namespace

void PromptPopPanel::ShowStr(std::string text) { Mgr::uiMgr->Add<PromptPopPanel>()->AddHint(std::move(text)); }

void PromptPopPanel::AddHint(std::string text) {
    const Ref<SceneObject> hint = m_panel->Tip->Clone(m_go);
    hint->Child(0)->GetComponent<Text>()->SetText(std::move(text));
    hint->GetComponent<TweenAnimation>()->onComplete.Add(Closure(this, [this, hint] { PopFinish(hint); }));
    hint->SetActive(true);
    Tween::Fade(hint, 0, kFadeSeconds).SetDelay(kReadSeconds).SetEase(Ease::OutQuad).RealTime();
    MakeRoomFor(*hint);
    shown_.push_back(hint);
}

// Every hint starts at the same place and rises at the same pace, so a new one would cover those that came just
// before it: they step up out of its way at once, and the stack then rises together.
void PromptPopPanel::MakeRoomFor(SceneObject& hint) {
    Layout::RebuildNow(hint);
    float floor = EdgesOf(hint).second + kStackGap;
    // Newest first. Not a reversed view: clang 14, which `make tidy` runs, cannot parse this library's views.
    for (auto entry = shown_.rbegin(); entry != shown_.rend(); ++entry) {
        SceneObject& older = **entry;
        const auto [bottom, top] = EdgesOf(older);
        const float lift = std::max(0.0f, floor - bottom);
        // The rise adds to the position, so it goes on from the new place.
        older.SetLocalPosition(older.LocalPosition() + Vec3(0, lift, 0));
        floor = top + lift + kStackGap;
    }
}

void PromptPopPanel::PopFinish(const Ref<SceneObject>& hint) {
    hint->Destroy();
    std::erase(shown_, hint);
    if (shown_.empty()) CloseSelf();
}
