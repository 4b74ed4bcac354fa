#pragma once

#include "engine/scene/Component.h"

class AudioSource;

/// Switches the scene's ambient sounds with the player's sound setting.
class ChapterSoundCom final : public Component {
public:
    void ControlAudio();

    QUELLAN_FIELDS(audios_);

private:
    void OnStart() override;

    std::vector<Ref<AudioSource>> audios_;
};
