/*
 * Plays haptic presets only while the saved setting, read by Init, allows it; until Init runs,
 * nothing vibrates.
 */
#include "services/system/VibrationUtils.h"

#include "platform/Haptics.h"
#include "player/SaveStatic.h"

void VibrationUtils::Init() {
    SaveStatic::LoadSettingInfo();
    vibrate = SaveStatic::GetSettinginfoVibrate();
}

void VibrationUtils::Vibrate(float) { Vibrate(platform::Haptics::kLightImpact); }

void VibrationUtils::Vibrate(int preset) {
    if (vibrate) platform::Get<platform::Haptics>().Play(preset);
}
