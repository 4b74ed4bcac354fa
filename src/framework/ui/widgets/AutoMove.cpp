/*
 * Moves the text left one unit for each `Speed` seconds, then counts down the rest in the same
 * steps. Clearing `scrolling_` sends the next OnUpdate through the branch that resets position and
 * rest.
 */
#include "framework/ui/widgets/AutoMove.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

inline namespace CFramework {

QUELLAN_COMPONENT(AutoMove);

void AutoMove::OnUpdate() {
    constexpr float kRestSeconds = 2;
    const float spare = MaskTarget->Width() - Target->Width();
    if (spare >= 0) {
        scrolling_ = false;
        x_ = spare / 2;
    } else if (!std::exchange(scrolling_, true)) {
        x_ = 0;
        restLeft_ = kRestSeconds;
    } else {
        // A Speed of zero would never use up `time_`, so it is tested first.
        for (time_ += Clock::DeltaTime(); Speed > 0 && time_ >= Speed; time_ -= Speed) Step(spare);
    }
    Target->SetAnchoredPosition({x_, 0});
}

void AutoMove::Step(float end) {
    if (x_ >= end) {
        --x_;
        return;
    }
    restLeft_ -= Speed;
    scrolling_ = restLeft_ > 0;
}

}  // namespace CFramework
