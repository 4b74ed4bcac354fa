#include "screens/popups/PromptPopPanel.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

QUELLAN_COMPONENT(PromptPopPanelCom);

namespace {

/// The least time a hint stands whole before it fades; a longer one stays as long as it takes to read, so that an
/// address in it can be taken down.
constexpr float kReadSeconds = 0.6f;
constexpr float kCharactersPerSecond = 12;
constexpr float kFadeSeconds = 1;
/// Room between two hints of a stack; more than a new one swells as it pops in.
constexpr float kStackGap = 12;

/// The hint's lower and upper edge in the panel.
std::pair<float, float> EdgesOf(const SceneObject& hint) {
    const auto& place = *hint.GetComponent<RectTransform>();
    const float y = hint.LocalPosition().y;
    return {y - place.Size().y * place.Pivot().y, y + place.Size().y * (1 - place.Pivot().y)};
}

/// A character of Chinese, Japanese or Korean holds about as much as two of a Latin script.
float ReadingSeconds(std::string_view text) {
    constexpr unsigned char kContinuation = 0xC0, kContinuationMark = 0x80, kWideLead = 0xE3;
    float characters = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & kContinuation) != kContinuationMark) characters += byte >= kWideLead ? 2 : 1;
    }
    return std::max(kReadSeconds, characters / kCharactersPerSecond);
}

}  // namespace

void PromptPopPanel::ShowStr(std::string text) {
    // Hints that a full panel opened since hides would hold the new one under it too: it starts over, above it.
    if (const auto covered = Mgr::uiMgr->Get<PromptPopPanel>(); covered && covered->IsOpen() && !covered->IsShown())
        Mgr::uiMgr->Close(covered, /*force=*/true);
    Mgr::uiMgr->Add<PromptPopPanel>()->AddHint(std::move(text));
}

void PromptPopPanel::Init() { EveryFrame(Bind(this, &PromptPopPanel::MakeRoom)); }

void PromptPopPanel::AddHint(std::string text) {
    const Ref<SceneObject> hint = m_panel->Tip->Clone(m_go);
    const float whole = ReadingSeconds(text);
    hint->Child(0)->GetComponent<Text>()->SetText(std::move(text));
    hint->SetActive(true);
    Tween::Fade(hint, 0, kFadeSeconds)
        .SetDelay(whole)
        .SetEase(Ease::OutQuad)
        .RealTime()
        .OnComplete(Closure(this, [this, hint] { PopFinish(hint); }));
    shown_.push_back(hint);
    Layout::RebuildNow(*hint);
    MakeRoom();
}

// Every hint starts at the same place and rises for the same time, so a new one would cover those that came before
// it: they step up out of its way, at once and for as long as it rises into them.
void PromptPopPanel::MakeRoom() {
    if (shown_.empty()) return;
    float floor = EdgesOf(*shown_.back()).second + kStackGap;
    // Newest first. Not a reversed view: clang 14, which `make tidy` runs, cannot parse this library's views.
    for (auto entry = std::next(shown_.rbegin()); entry != shown_.rend(); ++entry) {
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
