#pragma once

/// The settings screen's view of the one live settings record.
namespace SaveStatic {

void Init();
void LoadSettingInfo();
void SaveSettingInfo();

bool GetSettinginfoVibrate();
bool GetSettinginfoSound();
bool GetSettinginfoBgm();
bool GetSettinginfoShadow();
float GetSettinginfoBgmAdjust();
float GetSettinginfoSoundAdjust();

// These change memory only; `SaveSettingInfo` stores it.
void SaveSettinginfoVibrate(bool on);
void SaveSettinginfoSound(bool on);
void SaveSettinginfoBgm(bool on);

}  // namespace SaveStatic
