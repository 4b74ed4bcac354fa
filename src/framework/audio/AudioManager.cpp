/*
 * Keeps music and sound effects apart. Each piece of music has one looping source, held by name in
 * musicSources_, while sounds come from a pool per clip and return to it through AutoDestroyCom.
 * Init must run first, since playing and the volume functions read the settings it fetches and
 * sources hang under its soundRoot_. InitEar names the chapter's music, which the volume functions
 * use to tell music from sound.
 */
#include "framework/audio/AudioManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "framework/effects/AutoDestroyCom.h"
#include "framework/pools/PoolManager.h"
#include "framework/save/SaveManager.h"

namespace {

constexpr std::string_view kMusicPrefix = "Bgm_";

/// The later chapters are larger, and their cameras stand further back.
float EarDistance(int musicNumber) {
    // Chapter 3 still gets 67.4, and chapter 4 is the first to get 87.
    constexpr int kLastSmallChapter = 3;
    constexpr float kNear = 67.4f;
    constexpr float kFar = 87;
    return musicNumber <= kLastSmallChapter ? kNear : kFar;
}

}  // namespace

std::string AudioManager::MusicName(int number) { return std::string(kMusicPrefix) + std::to_string(number); }

void AudioManager::Init() {
    settingInfo_ = saveMgr_.Settings();
    soundRoot_ = SceneObject::Create("soundRoot");
    // The sources are its children, so music and pooled sounds carry on through a scene change.
    soundRoot_->KeepAcrossScenes();
}

bool AudioManager::IsInited() const { return assetMgr_.IsInited() && saveMgr_.IsInited(); }

void AudioManager::Dispose() {
    if (ear_) ear_->Destroy();
    if (soundRoot_) soundRoot_->Destroy();
}

void AudioManager::InitEar(int number) {
    // Set before the early return, because the volume functions and EnableBgm need it even when
    // the scene brings its own ear.
    chapterMusic_ = MusicName(number);
    const auto cameras = Scene::FindAllByTag("MainCamera");
    if (Scene::FindByName("ear") || cameras.empty()) return;
    // As a child of the camera the ear moves with it, at a fixed distance along the camera's z
    // axis.
    ear_ = SceneObject::Create("ear", cameras.front());
    ear_->SetLocalPosition({0, 0, EarDistance(number)});
    ear_->AddComponent<AudioListener>();
}

void AudioManager::PlayMusic(const std::string& name, float volume) {
    if (!settingInfo_->bgm || musicSources_.contains(name)) return;
    const Ref<AudioSource> source = CreateSource(name);
    if (!source) return;
    source->loop = true;
    source->volume = volume;
    source->Play();
    musicSources_[name] = source;
}

void AudioManager::StopMusic(const std::string& name) {
    // Extracting forgets the piece even if its source object is already gone, so PlayMusic can
    // start it again.
    const auto playing = musicSources_.extract(name);
    if (!playing || !playing.mapped()) return;
    playing.mapped()->Stop();
    playing.mapped()->Owner().Destroy();
}

void AudioManager::StopAllBgm() {
    // Walks a copy, because StopMusic removes entries from the map and would invalidate the loop's
    // iterator.
    for (const auto& [name, source] : std::map(musicSources_)) {
        if (name.starts_with(kMusicPrefix)) StopMusic(name);
    }
}

void AudioManager::PlaySound(const std::string& name, float volume, bool autoDestroy) {
    // Sound that is off or at level 0 blocks the call even when the caller passes a volume of its
    // own.
    if (SoundVolume() == 0 || !IsSoundCDOK(name)) return;
    PoolManager& pools = PoolManager::Inst();
    if (!pools.HasPool(name)) {
        const Ref<AudioSource> original = CreateSource(name);
        if (!original) return;
        // The original only serves as the pool's model, so it must not be active itself.
        original->Owner().SetActive(false);
        pools.AddPool(name, original->OwnerRef(), MAX_SOUND_POOL_SIZE);
    }
    const Ref<SceneObject> object = pools.Spawn(name);
    object->SetParent(soundRoot_);
    const Ref<AudioSource> source = object->GetComponent<AudioSource>();
    source->volume = volume;
    source->Play();
    // Set on each play, since a reused object may still carry the timer of its last one; kNever
    // disarms it. The timer finds the pool by the object's name, which is why CreateSource names
    // the object after the clip.
    AutoDestroyCom::AutoDestroy(*object, autoDestroy ? source->Length() : AutoDestroyCom::kNever);
    soundPlayTime_[name] = Clock::Time();
}

void AudioManager::PlaySound(const std::string& name, bool autoDestroy) { PlaySound(name, SoundVolume(), autoDestroy); }

bool AudioManager::IsSoundCDOK(const std::string& name) const {
    const auto last = soundPlayTime_.find(name);
    // A sound started at 10.0 is refused at 10.05 and allowed at 10.2. Refused calls are not
    // recorded, so they do not extend the wait.
    return last == soundPlayTime_.end() || last->second + SOUND_CD < Clock::Time();
}

void AudioManager::EnableSound(bool on) {
    settingInfo_->sound = on;
    saveMgr_.Save(settingInfo_);
    ApplySoundVolume();
}

void AudioManager::EnableBgm(bool on) {
    settingInfo_->bgm = on;
    saveMgr_.Save(settingInfo_);
    // Turning music off only sets the volume to 0; the source plays on, and is heard again when
    // music is turned on.
    ApplyMusicVolume();
    // The chapter's music may never have started, because PlayMusic refuses while music is off. It
    // tests the same setting, so bgm has to be set before this.
    if (on && !musicSources_.contains(chapterMusic_)) {
        StopAllBgm();
        PlayMusic(chapterMusic_, MusicVolume());
    }
}

void AudioManager::SetVoiceAdjust(float level) {
    // Spares a save when neither level would change.
    if (settingInfo_->soundAdjust == level && settingInfo_->bgmAdjust == level) return;
    settingInfo_->soundAdjust = settingInfo_->bgmAdjust = level;
    saveMgr_.Save(settingInfo_);
    ApplySoundVolume();
    ApplyMusicVolume();
}

float AudioManager::SoundVolume() const { return settingInfo_->sound ? settingInfo_->soundAdjust : 0; }

float AudioManager::MusicVolume() const { return settingInfo_->bgm ? settingInfo_->bgmAdjust : 0; }

void AudioManager::ApplySoundVolume() const {
    for (const auto& source : AudioSource::All()) {
        // Whatever does not play the chapter's clip counts as sound here, and the volume it was
        // started with is overwritten.
        if (source->clip != chapterMusic_) source->volume = SoundVolume();
    }
}

void AudioManager::ApplyMusicVolume() const {
    for (const auto& source : AudioSource::All()) {
        if (source->clip == chapterMusic_) source->volume = MusicVolume();
    }
}

Ref<AudioSource> AudioManager::CreateSource(const std::string& name) const {
    // Checked before the object is created, so a missing clip leaves no empty object behind.
    if (!assetMgr_.IsExsit<AudioClip>(eAssetType::Audio, name)) return nullptr;
    const Ref<AudioSource> source = SceneObject::Create(name, soundRoot_)->AddComponent<AudioSource>();
    source->clip = name;
    return source;
}
