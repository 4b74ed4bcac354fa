/*
 * Opens the mixer and shares its fixed set of channels among voices. A voice claims the first free
 * channel, loads or reuses its samples and starts playing; it holds the channel until it is
 * destroyed, even if the clip has ended. The open flag, the owner table and the sample cache are
 * shared by the device and all voices, without a lock.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace {

// The rate that the clips are rendered at, so that loading one converts nothing.
constexpr int kSampleRate = 32000;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
// Effects stay in memory; music is megabytes, and is dropped when it stops.
constexpr float kLongestKeptSeconds = 10;

bool isOpen = false;
// The index is the mixer channel; null marks a free one.
std::array<const AudioVoice*, kChannels> owners{};
std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> keptSamples;

// Returns null when loading fails, and for a short clip that null is kept as well, so loading is
// not tried again. A 12-second clip is not kept and lives only as long as the voices that hold it.
std::shared_ptr<Mix_Chunk> LoadSamples(const AudioClip& clip) {
    if (const auto kept = keptSamples.find(clip.file); kept != keptSamples.end()) return kept->second;
    std::shared_ptr<Mix_Chunk> samples(Mix_LoadWAV(clip.file.c_str()), Mix_FreeChunk);
    if (clip.seconds <= kLongestKeptSeconds) keptSamples[clip.file] = samples;
    return samples;
}

}  // namespace

AudioDevice::AudioDevice() {
    isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0;
    if (isOpen) {
        Mix_AllocateChannels(kChannels);
        Loop::OnPause().Add(Bind(this, &AudioDevice::SetPaused));
    } else {
        Log::Warning(std::string("Playing without sound: ") + SDL_GetError());
    }
}

AudioDevice::~AudioDevice() {
    if (isOpen) Mix_CloseAudio();
    isOpen = false;
    // Voices that outlive the device lose their channel here, so their later calls, the destructor
    // included, leave the closed mixer alone.
    owners.fill(nullptr);
    keptSamples.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::IsOpen() { return isOpen; }

void AudioDevice::SetPaused(bool paused) {
    constexpr int kEveryChannel = -1;
    if (paused) {
        Mix_Pause(kEveryChannel);
    } else {
        Mix_Resume(kEveryChannel);
    }
}

AudioVoice::AudioVoice(const AudioClip& clip, bool loop, float volume) {
    constexpr int kForever = -1;
    const auto freeChannel = std::ranges::find(owners, nullptr);
    if (!isOpen || freeChannel == owners.end()) return;
    samples_ = LoadSamples(clip);
    // Leaving before the claim keeps the channel free for another voice.
    if (!samples_) return;
    *freeChannel = this;
    channel_ = static_cast<int>(freeChannel - owners.begin());
    // Set before playing starts, because the channel still has the volume of its previous user.
    SetVolume(volume);
    Mix_PlayChannel(channel_, samples_.get(), loop ? kForever : 0);
}

AudioVoice::~AudioVoice() {
    if (!HasChannel()) return;
    // The channel must stop before samples_ is released, which happens after this body.
    Mix_HaltChannel(channel_);
    owners[channel_] = nullptr;
}

void AudioVoice::SetVolume(float volume) {
    if (!HasChannel()) return;
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64 and anything above 1 stays at 128.
    Mix_Volume(channel_, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

// Mix_Playing also counts a paused channel, so a voice does not look finished while the game is
// paused.
bool AudioVoice::IsSounding() const { return HasChannel() && Mix_Playing(channel_); }

// A voice that got no channel keeps index 0, which is valid but belongs to another voice or to
// none.
bool AudioVoice::HasChannel() const { return owners[channel_] == this; }
