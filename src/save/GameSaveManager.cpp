#include "save/GameSaveManager.h"

#include <algorithm>

#include "platform/Preferences.h"
#include "progression/model/GuideId.h"
#include "save/OldUserQuestion.h"
#include "save/PlayerInfo.h"
#include "save/PlayerRecordInfo.h"
#include "save/RecordInfo.h"
#include "save/ShopInfo.h"
#include "save/TutorialInfo.h"

void GameSaveManager::Init() {
    RecoverEntries();
    // Before anything is created: a copy of a new game would pass for restored progress.
    if (IsExist<PlayerInfo>()) platform::Get<platform::Preferences>().KeepGoodCopy();

    recordData_ = Load<RecordInfo>();
    InitData<PlayerInfo>();
}

void GameSaveManager::RecoverEntries() {
    Recover<RecordInfo>();
    Recover<SettingInfo>();
    const Recovery history = Recover<PlayerRecordInfo>();
    const auto inCloudCopy = {Recover<PlayerInfo>(), Recover<TutorialInfo>(), history, Recover<ShopInfo>()};
    const auto any = [&](Recovery outcome) { return std::ranges::count(inCloudCopy, outcome) > 0; };

    if (!IsExist<PlayerInfo>() || any(Recovery::Lost) ||
        (any(Recovery::Restored) && OldUserQuestion::WasOpenInGoodCopy()))
        OldUserQuestion::Open();

    // The guide would start over, and wait for good for the player to buy what they already own.
    if (history == Recovery::Lost && IsExist<PlayerInfo>()) {
        const auto record = Load<PlayerRecordInfo>();
        record->GuidePass = {GuideId::Everything};
        Save(record);
    }
    SaveTransaction::Flush();
}

bool GameSaveManager::HasRecord(eRecord key) const { return recordData_->HasKey(EnumName(key)); }

std::optional<std::string> GameSaveManager::GetValue(eRecord key) const { return recordData_->GetKey(EnumName(key)); }

void GameSaveManager::SetRecord(eRecord key, std::string value) {
    recordData_->SetKey(EnumName(key), std::move(value));
    Save(recordData_);
}

void GameSaveManager::DeleteKey(eRecord key) { recordData_->DeleteKey(EnumName(key)); }
