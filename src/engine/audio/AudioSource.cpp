/*
 * Plays clips along two tracks: an end time on the real clock, which answers IsPlaying, and an
 * optional voice, which makes the sound. Play sets both and Stop clears both, while the late
 * update refreshes the volume and drops a finished voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(AudioSource);

namespace {

std::vector<Ref<AudioSource>> sources;

// Relies on a reference to a destroyed source being equal to an empty one.
void ForgetDestroyedSources() { std::erase(sources, Ref<AudioSource>()); }

}  // namespace

std::vector<Ref<AudioSource>> AudioSource::All() {
    ForgetDestroyedSources();
    return sources;
}

void AudioSource::Play() {
    // Comes first, so the earlier sound ends even when the new clip is not found.
    Stop();
    const auto found = AudioClip::Find(clip);
    if (!found || !IsRunning()) return;
    // A 2.5-second clip started at 100 plays until 102.5; a loop plays until Stop.
    endTime_ = loop ? std::numeric_limits<double>::infinity() : Clock::RealTime() + found->seconds;
    voice_.emplace(*found, loop, HeardVolume());
}

void AudioSource::Stop() {
    voice_.reset();
    endTime_ = 0;
}

bool AudioSource::IsPlaying() const { return Clock::RealTime() < endTime_; }

float AudioSource::Length() const {
    const auto found = AudioClip::Find(clip);
    return found ? found->seconds : 0;
}

float AudioSource::HeardVolume() const {
    if (fadeEnd == 0) return volume;
    const auto listener = AudioListener::Current();
    if (!listener) return 0;
    const float distance = glm::distance(Owner().Position(), listener->Owner().Position());
    // With volume 0.8, fadeStart 5 and fadeEnd 15, a distance of 10 gives 0.8 * 5 / 10 = 0.4.
    return volume * std::clamp((fadeEnd - distance) / (fadeEnd - fadeStart), 0.f, 1.f);
}

void AudioSource::OnLoaded() {
    // Keeps the divisor in HeardVolume above zero for the loaded values.
    if (fadeEnd != 0 && fadeEnd <= fadeStart) throw std::invalid_argument("fadeEnd must lie beyond fadeStart");
}

void AudioSource::OnCreate() {
    ForgetDestroyedSources();
    sources.emplace_back(this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnLateUpdate() {
    if (!voice_) return;
    // The device may lag behind the clock: a clip is left to ring out.
    if (voice_->IsSounding()) {
        voice_->SetVolume(HeardVolume());
    } else {
        // Frees the channel but leaves endTime_ alone, so IsPlaying is not affected.
        voice_.reset();
    }
}

void AudioSource::OnDisable() { Stop(); }
