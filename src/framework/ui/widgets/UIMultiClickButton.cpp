#include "framework/ui/widgets/UIMultiClickButton.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiParticles.h"
#include "framework/ui/widgets/UIEventListener.h"

inline namespace CFramework {

QUELLAN_COMPONENT(UIMultiClickButton);

namespace {

constexpr Color kSwitchedOff{0.5f, 0.5f, 0.5f, 0.6f};
constexpr float kGapStep = 0.1f;
constexpr float kPopScale = 0.9f;
constexpr float kPopSeconds = 0.3f;

}  // namespace

void UIMultiClickButton::SetActive(bool flag) {
    if (bg) bg->SetColor(flag ? Color::White() : kSwitchedOff);
    isActive_ = flag;
}

void UIMultiClickButton::OnStart() {
    const Ref<UIEventListener> listener = UIEventListener::Get(OwnerRef());
    listener->onDown = Bind(this, &UIMultiClickButton::OnDown);
    listener->onUp = Bind(this, &UIMultiClickButton::OnUp);
}

void UIMultiClickButton::OnDown() {
    isPressed_ = true;
    isLongTap_ = false;
    startTapTime_ = Clock::Time();
}

void UIMultiClickButton::OnUp() {
    currentGap_ = MAX_CLICK_GAP;
    isPressed_ = false;
    // An up while the finger is still down is a press taken away, by a drag or a panel that opened over it: no tap.
    if (isActive_ && !isLongTap_ && !Input::PointerHeld()) Trigger();
}

void UIMultiClickButton::OnUpdate() {
    if (!isPressed_ || !isActive_) return;
    if (Clock::Time() - startTapTime_ > currentGap_) isLongTap_ = true;
    if (!isLongTap_ || Clock::Time() - lastTriggerTime_ <= currentGap_) return;
    currentGap_ = std::clamp(currentGap_ - kGapStep, MIN_CLICK_GAP, MAX_CLICK_GAP);
    lastTriggerTime_ = Clock::Time();
    Trigger();
}

void UIMultiClickButton::Trigger() {
    callback_();
    if (!clickEff) return;
    Tween::KillAll(OwnerRef());
    Owner().SetLocalScale(kPopScale);
    Tween::Scale(OwnerRef(), 1, kPopSeconds);
    clickEff->Owner().SetActive(true);
    clickEff->Play();
}

}  // namespace CFramework
