/*
 * A reset clears every field, then turns three switches on.
 */
#include "framework/save/SettingInfo.h"

#include "framework/save/RecordJsonImpl.h"

QUELLAN_SAVE_ENTRY(SettingInfo);

void SettingInfo::InitDefault() {
    *this = {};
    vibrate = sound = bgm = true;
}
