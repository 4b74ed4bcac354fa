#pragma once

#include "engine/scene/Component.h"

class Particles;

/// The emoji that pop up over a character or a forklift.
class EmojiCom final : public Component {
public:
    void PlayRandomEmoji();
    /// One now, and another every few seconds.
    void PlayLoopRandomEmoji();
    void StopLoopRandomEmoji();

    std::vector<Ref<Particles>> emojis;
    bool autoPlayLoopEmoji = false;

    QUELLAN_FIELDS(emojis, autoPlayLoopEmoji);

private:
    void OnEnable() override;
    void OnDisable() override { StopLoopRandomEmoji(); }
};
