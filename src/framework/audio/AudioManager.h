#pragma once

#include <map>

#include "engine/scene/SceneObject.h"
#include "framework/assets/IAssetManager.h"

class AudioSource;

inline namespace CFramework {

class SaveManager;
struct SettingInfo;

/// Plays the music and the sound effects at the volumes of the player's settings. A missing clip is simply not heard.
class AudioManager final : public IMgr {
public:
    /// Game seconds within which the same sound is not started again.
    static constexpr float SOUND_CD = 0.1f;
    static constexpr int MAX_SOUND_POOL_SIZE = 5;

    AudioManager(IAssetManager& assetMgr, SaveManager& saveMgr) : assetMgr_(assetMgr), saveMgr_(saveMgr) {}

    static std::string MusicName(int number);

    void Init() override;
    bool IsInited() const override;
    void Dispose() override;

    /// Enters a chapter with that music number, and, unless the scene has its own "ear", puts the listener where its
    /// camera looks.
    void InitEar(int number);

    /// Loops. Does nothing while music is off or this piece is already playing.
    void PlayMusic(const std::string& name, float volume);
    void StopMusic(const std::string& name);
    void StopAllBgm();

    /// With `autoDestroy` the source is free again as soon as the clip has ended.
    void PlaySound(const std::string& name, float volume, bool autoDestroy);
    /// At the settings' volume.
    void PlaySound(const std::string& name, bool autoDestroy = true);
    bool IsSoundCDOK(const std::string& name) const;

    // Each changes the settings, saves them and applies them to what is playing.
    void EnableSound(bool on);
    void EnableBgm(bool on);
    /// Sets the level of both music and sound.
    void SetVoiceAdjust(float level);

private:
    float SoundVolume() const;
    float MusicVolume() const;
    void ApplySoundVolume() const;
    void ApplyMusicVolume() const;
    Ref<AudioSource> CreateSource(const std::string& name) const;

    IAssetManager& assetMgr_;
    SaveManager& saveMgr_;
    std::shared_ptr<SettingInfo> settingInfo_;
    std::string chapterMusic_;
    std::map<std::string, Ref<AudioSource>> musicSources_;
    std::map<std::string, double> soundPlayTime_;
    Ref<SceneObject> ear_;
    Ref<SceneObject> soundRoot_;
};

}  // namespace CFramework
