#pragma once

#include "engine/scene/Component.h"

class Animation;

/// Plays a character's or machine's clips and hands their events to whoever drives it just now.
class AnimCom final : public Component {
public:
    /// The event with which a clip marks its end.
    static constexpr const char* ANIM_END = "end";

    /// A clip that is playing already goes on at the new speed.
    void Play(std::string_view clip, float speed);
    bool IsPlaying(std::string_view clip) const;
    void OnAnimEvt(const std::string& text) const { onAnimEvtCb(text); }

    /// The one on the same object, unless the template names another.
    Ref<Animation> anim;
    Callback<const std::string&> onAnimEvtCb;

    QUELLAN_FIELDS(anim);

private:
    void OnCreate() override;
};
