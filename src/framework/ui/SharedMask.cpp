#include "framework/ui/SharedMask.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/ui/PanelChrome.h"
#include "framework/ui/UIObject.h"
#include "framework/ui/layout/SafeArea.h"

inline namespace CFramework {

namespace {

constexpr float kAlpha = 0.52f;
/// Once several panels have shared it.
constexpr float kStackedAlpha = 0.7f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void SharedMask::Take(UIObject& panel, const Ref<SceneObject>& uiRoot) {
    if (!sheet_) {
        Create(uiRoot);
    } else if (std::exchange(clearing_, false)) {
        // The one that held it is on its way out, but this panel needs the sheet as dark as it will be once that one
        // has gone: it must not go clear, and the chrome beneath come back, for as long as the closing takes.
        FadeTo(kStackedAlpha, kFadeSeconds);
    }
    holders_.push_back(&panel);
    PlaceUnderHolder();
}

void SharedMask::Release(const UIObject& panel) {
    const auto held = std::ranges::find(holders_, &panel);
    if (held == holders_.end()) return;
    holders_.erase(held);
    clearing_ = false;
    if (holders_.empty()) {
        sheet_->SetActive(false);
        std::exchange(sheet_, nullptr)->Destroy();
        return;
    }
    PlaceUnderHolder();
    FadeTo(kStackedAlpha, kFadeSeconds);
}

bool SharedMask::IsHeldBy(const UIObject& panel) const { return std::ranges::count(holders_, &panel) > 0; }

void SharedMask::FollowHolder() const {
    if (sheet_) PlaceUnderHolder();
}

void SharedMask::AnticipateClose(const UIObject& panel, float seconds) {
    if (holders_.size() > 1) {
        FadeTo(kStackedAlpha, kFadeSeconds);
    } else if (IsHeldBy(panel)) {
        clearing_ = true;
        FadeTo(0, seconds);
    }
}

void SharedMask::Create(const Ref<SceneObject>& uiRoot) {
    sheet_ = SceneObject::Create("Mask", uiRoot);
    sheet_->SetLayer(Layer::UI);
    sheet_->AddComponent<Canvas>();
    RectTransform::Of(*sheet_).FillParent();

    const Ref<SceneObject> background = SceneObject::Create("BG", sheet_);
    background->SetLayer(Layer::UI);
    background->AddComponent<Image>()->SetColor(Color::Clear());
    background->AddComponent<PanelSheet>();
    uiRoot->GetOrAddComponent<SafeArea>()->CheckSafeArea(*background);
    FadeTo(kAlpha, kFadeSeconds);
}

void SharedMask::PlaceUnderHolder() const {
    // A modal panel beneath one that is hidden for now, such as a full panel under a pop-up that a later panel covers,
    // still needs the sheet under it.
    const auto shown = std::ranges::find_if(holders_.rbegin(), holders_.rend(),
                                            [](const UIObject* holder) { return holder->IsShown(); });
    sheet_->SetActive(shown != holders_.rend());
    if (shown == holders_.rend()) return;
    const UIObject& holder = **shown;
    sheet_->GetComponent<Canvas>()->SetSortingOrder(holder.GetCurrentSortLayer() - 1);
    sheet_->SetAsLastSibling();
    sheet_->SetSiblingIndex(holder.m_go->SiblingIndex());
}

void SharedMask::FadeTo(float alpha, float seconds) const {
    const Ref<SceneObject> background = sheet_->Find("BG");
    Tween::KillAll(background);
    Tween::Fade(background, alpha, seconds).RealTime();
}

}  // namespace CFramework
