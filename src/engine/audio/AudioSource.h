#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

/// Plays a clip from its object. Whether it is playing follows the engine's real clock and never
/// the device, so the game runs the same with and without sound.
class AudioSource final : public Component {
public:
    /// The name of an AudioClip; a change is heard from the next Play.
    std::string clip;
    bool loop = false;
    bool playOnEnable = false;
    /// From 0 to 1; a change is heard at the end of the frame.
    float volume = 1;
    /// Full volume up to fadeStart from the listener, silence from fadeEnd. A fadeEnd of 0 is heard everywhere.
    float fadeStart = 0;
    float fadeEnd = 0;
    QUELLAN_FIELDS(clip, loop, playOnEnable, volume, fadeStart, fadeEnd);

    /// Every living source that has ever been active.
    static std::vector<Ref<AudioSource>> All();

    /// Starts from the beginning. Does nothing while disabled or when the clip does not exist.
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// The length of the clip in seconds; 0 when it does not exist.
    float Length() const;
    /// The volume that reaches the listener.
    float HeardVolume() const;

private:
    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    std::optional<AudioVoice> voice_;
    double endTime_ = 0;
};
