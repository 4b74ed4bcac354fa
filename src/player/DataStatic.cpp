/*
 * Holds the live save state and keeps it on its way to the store. Init loads the four records
 * through Mgr::saveMgr, and the setters then pair each one with a model built from it. From then
 * on OnUpdate is the repeated callback, and it hands the player record to the save manager through
 * AutoSave whenever enough time has passed. RecordJson turns the held records into text and
 * refuses to run until Init has finished.
 */
#include "player/DataStatic.h"

#include "data/Const.h"
#include "engine/core/Clock.h"
#include "framework/services/Mgr.h"
#include "framework/time/SupportBehavior.h"
#include "framework/utils/AppUtils.h"
#include "framework/utils/TimeUtils.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "progression/model/TutorialModel.h"
#include "save/GameSaveManager.h"
#include "save/PlayerInfo.h"
#include "save/RecordInfo.h"
#include "save/ShopInfo.h"
#include "save/TutorialInfo.h"
#include "shop/model/ShopModel.h"

namespace {
constexpr float kSaveGapSeconds = 5;
}

void DataStatic::Init() {
    // All four first: a model may look at another's record while it is built.
    playerInfo_ = Mgr::saveMgr->Load<PlayerInfo>();
    tutorialInfo_ = Mgr::saveMgr->Load<TutorialInfo>();
    playerRecordInfo_ = Mgr::saveMgr->Load<PlayerRecordInfo>();
    shopInfo_ = Mgr::saveMgr->Load<ShopInfo>();
    SetPlayerInfo(playerInfo_);
    SetTutorialInfo(tutorialInfo_);
    SetRecordInfo(playerRecordInfo_);
    SetShopInfo(shopInfo_);

    // Registered only after the setters, because OnUpdate reaches AutoSave, which dereferences
    // player without a null check.
    SupportBehavior::RestartUpdateAction(&OnUpdate);

    FirstLoadFinish = ShowLogView = IsDebug = false;
    ShowGiftBag = true;
    InsterCD = 0;
    Adid = AppUtils::GetAdId();
    SuperMarketUnlockTime = Const::UnlockSupermarketTime;
    WorkShopUnlockTime = Const::UnlockWorkShopTime;
    RefreshInsterCD();
    // Set last, so RecordJson keeps throwing if a first load stops halfway.
    IsInited = true;
}

// The model is built from the member, since info is empty once it has been moved from. PlayerModel
// keeps the same shared record, so what it changes shows up in RecordJson without a save.
void DataStatic::SetPlayerInfo(std::shared_ptr<PlayerInfo> info) {
    playerInfo_ = std::move(info);
    player = PlayerModel::GetPlayer(playerInfo_);
}

void DataStatic::SetTutorialInfo(std::shared_ptr<TutorialInfo> info) {
    tutorialInfo_ = std::move(info);
    tutorial = TutorialModel::GetTutorial(tutorialInfo_);
}

void DataStatic::SetRecordInfo(std::shared_ptr<PlayerRecordInfo> info) {
    playerRecordInfo_ = std::move(info);
    playerRecord = PlayerRecordModel::GetPlayerRecord(playerRecordInfo_);
}

void DataStatic::SetShopInfo(std::shared_ptr<ShopInfo> info) {
    shopInfo_ = std::move(info);
    shop = ShopModel::GetShop(shopInfo_);
}

// The gap must be exceeded, not just reached: after a save at 12.0 a call at 17.0 returns, and one
// at 17.1 saves and becomes the new start. The time is stored before saving, so a save that throws
// is not tried again on the very next call.
void DataStatic::OnUpdate() {
    const float now = static_cast<float>(Clock::Time());
    if (now - lastSaveTime_ <= kSaveGapSeconds) return;
    lastSaveTime_ = now;
    AutoSave();
}

// Saves the player record alone; the other three records are not written from here.
void DataStatic::AutoSave() { player->Save(); }

void DataStatic::RefreshInsterCD() { InsterLastOpenTime = TimeUtils::GetDateTimeStr(); }

// Names must match exactly. The first four come from the records held here, so they include
// changes not yet saved; the settings and RecordInfo are asked of the save manager at each call.
std::string DataStatic::RecordJson(std::string_view name) {
    if (!IsInited) throw std::logic_error("The save records have not been loaded yet");
    if (name == PlayerInfo::kEntry) return ToJson(*playerInfo_);
    if (name == TutorialInfo::kEntry) return ToJson(*tutorialInfo_);
    if (name == PlayerRecordInfo::kEntry) return ToJson(*playerRecordInfo_);
    if (name == ShopInfo::kEntry) return ToJson(*shopInfo_);
    if (name == SettingInfo::kEntry) return ToJson(*Mgr::saveMgr->Settings());
    if (name == RecordInfo::kEntry) return ToJson(*Mgr::saveMgr->Load<RecordInfo>());
    throw std::invalid_argument("There is no save record called " + std::string(name));
}
