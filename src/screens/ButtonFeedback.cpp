/*
 * Subscribes during static initialisation to the click event of the SurpButtons and answers it
 * with a sound and a vibration.
 */
#include "screens/ButtonFeedback.h"

#include "framework/audio/AudioManager.h"
#include "framework/services/Mgr.h"
#include "player/SaveStatic.h"
#include "services/system/VibrationUtils.h"

namespace {

constexpr float kClickVolume = 0.4f;

[[maybe_unused]] const bool kListens = (SurpButton::OnAnyClick().Add(PlayButtonFeedback), true);

}  // namespace

void PlayButtonFeedback(const SurpButton& button) {
    if (!Mgr::inited) return;
    // With the sound setting off it plays at volume 0.
    Mgr::audioMgr->PlaySound(button.AudioName, SaveStatic::GetSettinginfoSound() ? kClickVolume : 0, true);
    VibrationUtils::Vibrate(button.hapticTypes);
}
