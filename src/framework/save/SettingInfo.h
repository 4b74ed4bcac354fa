/*
 * Declares the settings record that `SaveManager` stores under `kEntry` and shares as one live
 * object.
 */
#pragma once

#include "framework/save/BaseSaveInfo.h"

inline namespace CFramework {

/// The player's sound, music and vibration settings.
struct SettingInfo : BaseSaveInfo {
    static constexpr const char* kEntry = "SettingInfo";
    static constexpr float kDefaultVolume = 0.7f;

    // The switches are off until `InitDefault`, which leaves `shadow` and `trackingUsage` off.
    bool vibrate = false;
    bool sound = false;
    bool bgm = false;
    bool shadow = false;
    bool trackingUsage = false;
    float bgmAdjust = kDefaultVolume;
    float soundAdjust = kDefaultVolume;

    QUELLAN_FIELDS(vibrate, sound, bgm, shadow, trackingUsage, bgmAdjust, soundAdjust);

    void InitDefault() override;
};

}  // namespace CFramework
