/*
 * Sets a clip's speed, then starts it, and passes clip events on; without an Animation nothing
 * plays.
 */
#include "factory/scene/AnimCom.h"

#include "engine/motion/Animation.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(AnimCom);

void AnimCom::Play(std::string_view clip, float speed) {
    if (!anim) return;
    anim->SetSpeed(clip, speed);
    anim->Play(clip);
}

bool AnimCom::IsPlaying(std::string_view clip) const { return anim && anim->IsPlaying(clip); }

void AnimCom::OnCreate() {
    if (!anim) anim = GetComponent<Animation>();
    // From here on clip events reach `onAnimEvtCb` through OnAnimEvt.
    if (anim) anim->onEvent.Add(Bind(this, &AnimCom::OnAnimEvt));
}
