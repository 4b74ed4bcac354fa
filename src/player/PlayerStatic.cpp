/*
 * Reads and updates the stored player record through the save manager alone, without going through
 * a PlayerRecordModel.
 */
#include "player/PlayerStatic.h"

#include "framework/services/Mgr.h"
#include "save/GameSaveManager.h"
#include "save/PlayerRecordInfo.h"

int PlayerStatic::GetSignupDays() { return Mgr::saveMgr->Load<PlayerRecordInfo>()->signupDays; }

void PlayerStatic::RecordWatchRewardAD() {
    const auto record = Mgr::saveMgr->Load<PlayerRecordInfo>();
    record->CountRewardAD();
    Mgr::saveMgr->Save(record);
}
