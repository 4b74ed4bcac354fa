/*
 * Opens the door when the trigger box fires, and counts frame time while it is open until it
 * closes.
 */
#include "framework/effects/DoorCom.h"

#include "engine/core/Clock.h"
#include "engine/motion/TriggerBox.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(DoorCom);

void DoorCom::OnCreate() { Find<TriggerBox>("")->onEnter.Add(Bind(this, &DoorCom::Open)); }

void DoorCom::OnUpdate() {
    if (!isOpen_) return;
    time_ += Clock::DeltaTime();
    if (time_ < CloseDoorTime) return;
    time_ -= CloseDoorTime;
    Close();
}

// An entry while the door is open replays the tweens but leaves time_ alone, so the closing is not
// put off.
void DoorCom::Open() {
    for (const auto& tween : OpenTween) tween->Restart();
    isOpen_ = true;
}

void DoorCom::Close() {
    if (CloseIsBackwards) {
        for (const auto& tween : OpenTween) tween->PlayBackwards();
    } else {
        for (const auto& tween : CloseTween) tween->Restart();
    }
    isOpen_ = false;
}
