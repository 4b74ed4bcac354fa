#include "framework/ui/widgets/SurpButton.h"

#include "engine/core/Clock.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"

inline namespace CFramework {

QUELLAN_COMPONENT(SurpButton);

namespace {

constexpr float kScaleSeconds = 0.15f;

}  // namespace

Signal<const SurpButton&>& SurpButton::OnAnyClick() {
    static Signal<const SurpButton&> signal;
    return signal;
}

void SurpButton::OnCreate() {
    if (AudioName.empty()) AudioName = "button";
    if (const auto graphic = TargetGraphic()) restColor_ = graphic->GetColor();
}

void SurpButton::OnEnable() {
    if (AnimationType == ActionType::Scale) Owner().SetLocalScale(OriginPer);
    if (AnimationType == ActionType::Brightness && shownPressed_) ShowPressed(false);
    shownPressed_ = false;
}

void SurpButton::OnUpdate() {
    if (IsPressed() != shownPressed_) ShowPressed(IsPressed());
    RepeatWhileHeld();
}

void SurpButton::OnPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Primary) TriggerClick();
}

void SurpButton::TriggerClick() {
    if (!Owner().IsActive() || stopClick_) return;
    if (!IsInteractable()) return onClickDisModel();
    OnAnyClick()(*this);
    onClick();
}

void SurpButton::SetTitle(std::string text) {
    if (Title) Title->SetText(std::move(text));
}

void SurpButton::SetTitleColor(Color color) {
    if (Title) Title->SetColor(color);
}

void SurpButton::ShowPressed(bool pressed) {
    shownPressed_ = pressed;
    if (AnimationType == ActionType::Scale) {
        Tween::Scale(OwnerRef(), pressed ? ChangePer : OriginPer, kScaleSeconds).RealTime();
    } else if (AnimationType == ActionType::Brightness && TargetGraphic()) {
        TargetGraphic()->SetColor(pressed ? Color{ChangePer, ChangePer, ChangePer} : restColor_);
    }
}

void SurpButton::RepeatWhileHeld() {
    if (!IsPressed() || TrigerEvtTime <= 0) {
        sinceRepeat_ = heldFor_ = 0;
        stopClick_ = false;
        return;
    }
    if (sinceRepeat_ > (heldFor_ >= TriggerTime ? TrigerEvtTime / 2 : TrigerEvtTime)) {
        sinceRepeat_ = 0;
        TriggerClick();
    }
    sinceRepeat_ += Clock::DeltaTime();
    heldFor_ += Clock::DeltaTime();
}

}  // namespace CFramework
