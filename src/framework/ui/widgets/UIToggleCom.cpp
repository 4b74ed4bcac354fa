#include "framework/ui/widgets/UIToggleCom.h"

#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

inline namespace CFramework {

QUELLAN_COMPONENT(UIToggleCom);
QUELLAN_COMPONENT(ConfigPanelToggle);

void SlidingSwitch::OnStart() { btn->onClick.Add(Bind(this, &SlidingSwitch::Toggle)); }

void SlidingSwitch::Slide(const Ref<SceneObject>& knob, float seconds) const {
    Tween::KillAll(knob);
    Tween::KillAll(bgImg->OwnerRef());
    const Tween tint = Tween::Tint(bgImg->OwnerRef(), isEnable ? enable : disable, seconds);
    const Tween move = Tween::LocalMove(knob, isEnable ? enableVec : disableVec, seconds);
    if (seconds > 0) return;
    tint.Finish();
    move.Finish();
}

void UIToggleCom::SetEnable(bool flag, bool immediate) {
    constexpr float kSlideSeconds = 0.3f;
    isEnable = flag;
    Slide(button, immediate ? 0 : kSlideSeconds);
    toggleCallback(isEnable);
}

void ConfigPanelToggle::SetEnable(bool flag) {
    constexpr float kSlideSeconds = 0.5f;
    isEnable = flag;
    Slide(circleImg, kSlideSeconds);
}

}  // namespace CFramework
