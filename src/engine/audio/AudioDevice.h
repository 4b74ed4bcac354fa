#pragma once

#include <memory>

#include "engine/core/Object.h"

struct AudioClip;
struct Mix_Chunk;

/// The loudspeaker, open for as long as this object lives. Without one, or on a machine that has no
/// sound, the game is silent and otherwise the same.
class AudioDevice final : public Object {
public:
    AudioDevice();
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    static bool IsOpen();

private:
    /// Holds every sound where it is while the game is put away.
    void SetPaused(bool paused);
};

/// One clip sounding on the device, until it ends or this object goes. Silent when the device is
/// closed or all its channels are taken.
class AudioVoice {
public:
    AudioVoice(const AudioClip& clip, bool loop, float volume);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    /// From 0 to 1.
    void SetVolume(float volume);
    bool IsSounding() const;

private:
    bool HasChannel() const;

    std::shared_ptr<Mix_Chunk> samples_;
    int channel_ = 0;
};
