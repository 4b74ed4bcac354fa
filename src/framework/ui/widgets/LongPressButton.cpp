/*
 * Adds up frame time while pressed and clicks when it passes the limit; a primary click takes the
 * same path through OnClickInvok.
 */
#include "framework/ui/widgets/LongPressButton.h"

#include "engine/core/Clock.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/ComponentRegistry.h"

inline namespace CFramework {

QUELLAN_COMPONENT(LongPressButton);

void LongPressButton::OnClickInvok() {
    if (const auto tween = GetComponent<TweenAnimation>()) tween->Restart();
    onClick();
}

void LongPressButton::OnPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Primary) OnClickInvok();
}

void LongPressButton::OnUpdate() {
    if (!IsPressed()) {
        pressTime_ = 0;
        return;
    }
    if (pressTime_ > TrigerEvtTime) {
        // Restarting from zero drops the overshoot, so one frame gives at most one click.
        pressTime_ = 0;
        OnClickInvok();
    }
    pressTime_ += Clock::DeltaTime();
}

}  // namespace CFramework
