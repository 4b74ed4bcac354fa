/// The one place where the JSON code of the game's records is compiled.

#include "framework/save/RecordJsonImpl.h"
#include "save/CloudSaveData.h"
#include "save/PlayerInfo.h"
#include "save/PlayerRecordInfo.h"
#include "save/RecordInfo.h"
#include "save/ShopInfo.h"
#include "save/TutorialInfo.h"

QUELLAN_SAVE_ENTRY(PlayerInfo);
QUELLAN_SAVE_ENTRY(PlayerRecordInfo);
QUELLAN_SAVE_ENTRY(RecordInfo);
QUELLAN_SAVE_ENTRY(ShopInfo);
QUELLAN_SAVE_ENTRY(TutorialInfo);
QUELLAN_JSON(CloudSaveData);
