/*
 * Reads and changes the settings on the record that the save manager hands out. No copy is kept
 * here: each call asks for the record again, so a change is seen by the next read.
 */
#include "player/SaveStatic.h"

#include "framework/services/Mgr.h"
#include "save/GameSaveManager.h"

namespace SaveStatic {

namespace {
SettingInfo& Live() { return *Mgr::saveMgr->Settings(); }
}  // namespace

void Init() { LoadSettingInfo(); }
// Just asks the save manager for the record and drops the result.
void LoadSettingInfo() { Live(); }
void SaveSettingInfo() { Mgr::saveMgr->Save(Mgr::saveMgr->Settings()); }

bool GetSettinginfoVibrate() { return Live().vibrate; }
bool GetSettinginfoSound() { return Live().sound; }
bool GetSettinginfoBgm() { return Live().bgm; }
bool GetSettinginfoShadow() { return Live().shadow; }
float GetSettinginfoBgmAdjust() { return Live().bgmAdjust; }
float GetSettinginfoSoundAdjust() { return Live().soundAdjust; }

void SaveSettinginfoVibrate(bool on) { Live().vibrate = on; }
void SaveSettinginfoSound(bool on) { Live().sound = on; }
void SaveSettinginfoBgm(bool on) { Live().bgm = on; }

}  // namespace SaveStatic
