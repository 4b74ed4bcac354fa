/*
 * Fills in the player's save records, either with a new game's values or with what the static
 * tables list and an older record lacks. PlayerInfo::InitDefault drives the first path: it empties
 * the lists, lets UpdateChapter and UpdateManager rebuild them from DicStatic, then sets up the
 * sub-records. AddMissingRecords serves the second. Both need the tables loaded beforehand, since
 * records are made by walking their rows.
 */
#include "save/PlayerInfo.h"

#include <algorithm>

#include "data/Const.h"
#include "data/DicStatic.h"
#include "engine/core/BigInt.h"
#include "framework/utils/TimeUtils.h"

namespace {

constexpr int kStartingGems = 20;
constexpr int kStartingOrderCoins = 5;
constexpr int kStartingConstructionPoints = 20;

// Reads the id through each pointer, so the list must hold no null entry.
template <class Record>
bool Holds(const Records<Record>& records, int id) {
    return std::ranges::find(records, id, &Record::id) != records.end();
}

std::shared_ptr<ChapterInfo> NewChapter(const ChapterData& row, bool isFirst) {
    auto chapter = std::make_shared<ChapterInfo>();
    if (isFirst)
        chapter->InitDefault();
    else
        chapter->InitOtherDefault();
    // Written after the defaults so that the table row has the last word.
    chapter->id = row.Id;
    chapter->money = row.InitCoin;
    chapter->isUnlocked = isFirst;
    return chapter;
}

}  // namespace

std::shared_ptr<ManagerInfo> ManagerInfo::GetNewManagerInfo(int id, int unusedCardNum) {
    auto manager = NewRecord<ManagerInfo>();
    manager->id = id;
    manager->unusedCardNum = unusedCardNum;
    return manager;
}

void BuffInfo::InitDefault() {
    *this = {};
    EndTime = TimeUtils::GetNowSec();
    StartTime = EndTime;
}

std::shared_ptr<BuffInfo> BuffInfo::GetNew(::BuffType type, std::int64_t seconds) {
    auto buff = NewRecord<BuffInfo>();
    buff->BuffType = static_cast<int>(type);
    // A length, not a moment: it is added to the end time that the new record starts with.
    buff->EndTime += seconds;
    return buff;
}

std::int64_t BuffInfo::SecondsLeft() const {
    const std::int64_t now = TimeUtils::GetNowSec();
    // With StartTime 1000 and EndTime 1060, a clock at 1060 gives 0, one at 1061 gives -1, and one
    // at 999 gives -1 as well.
    return now < StartTime ? -1 : EndTime - now;
}

std::shared_ptr<MissionInfo> MissionInfo::GetNewMissionInfo(int missionId, int value) {
    auto mission = NewRecord<MissionInfo>();
    mission->MissionId = missionId;
    mission->Value = value;
    return mission;
}

void SupermarketInfo::InitDefault() {
    if (isInit) return;
    *this = {};
    // Set after the wipe, which would clear it; from then on the guard above turns further calls
    // away.
    isInit = true;
    UnlockMaxTime = Const::UnlockSupermarketTime;
    lastFreeSlotTime = TimeUtils::GetDateTimeStr();
}

void WorkShopItemInfo::InitDefault() {
    *this = {};
    Discount = 1;
    Id = -1;
}

void WorkShopInfo::InitDefault() {
    if (isInit) return;
    *this = {};
    isInit = true;
    UnlockMaxTime = Const::UnlockWorkShopTime;
}

void ConstructionOrderInfo::InitDefault() {
    if (IsInit) return;
    // Held aside because the wipe puts OrderId back to -1.
    const int orderId = OrderId;
    *this = {};
    OrderId = orderId;
    IsInit = true;
}

void BlueprintInfo::InitDefault() {
    if (IsInit) return;
    *this = {};
    IsInit = true;
}

void ConstructionInfo::InitDefault() {
    if (IsInit) return;
    *this = {};
    IsInit = true;
}

void DiamondCollectionInfo::Reset() {
    const int level = Lv;
    InitDefault();
    Lv = level;
}

void ActivityDataInfo::InitDefault() {
    *this = {};
    ActivityId = -1;
}

void PlayerInfo::InitDefault() {
    gem = kStartingGems;
    orderCoin = kStartingOrderCoins;
    ConstructionPoints = kStartingConstructionPoints;
    Honor = 0;
    VillageCoin = "0";
    createDataStr.clear();

    // Emptied before the update, which adds just the ids that it cannot find.
    chapters.clear();
    UpdateChapter();
    managers.clear();
    UpdateManager();
    buffs = {BuffInfo::GetNew(BuffType::Accel, 0), BuffInfo::GetNew(BuffType::Double, 0)};

    // A sub-record whose init flag is already set stays as it is; diamondCollectionInfo has no
    // such flag and is wiped.
    supermarketInfo->InitDefault();
    workShopInfo->InitDefault();
    SpcSupermarketInfo->InitDefault();
    SpcWorkShopInfo->InitDefault();
    ConstructionInfo->InitDefault();
    diamondCollectionInfo->InitDefault();
    slotRewardInfo = PropInfo::GetNew(0, 0);

    currentMissions.clear();
    dailyMissionsLv.assign(kDailyMissions, 0);
    dailyMissionsId.clear();
    christmasMissionState.assign(kChristmasMissions, 0);

    SpcReceivedAll = false;
    christmasFirstOpen = christmasFirstEnter = 0;
    ActivityInfo.clear();
    ActivityTime.clear();
    ActivityDataInfos.clear();
    RAInfo = NewRecord<RotationActivityInfo>();
    RecordVillageId = 0;
    managerSellModels.clear();
}

void PlayerInfo::SetVillageCoin(const BigInt& value) { VillageCoin = std::max(value, BigInt(0)).ToString(); }

void PlayerInfo::UpdateChapter() {
    const auto& rows = DicStatic::m_chapters;
    // Equal counts are taken to mean that nothing is new. With records for the first 3 of 4 rows,
    // the ids are compared and the fourth is added.
    if (chapters.size() == rows.size()) return;
    for (const auto& row : rows)
        if (!Holds(chapters, row->Id)) chapters.push_back(NewChapter(*row, row == rows.front()));
}

void PlayerInfo::AddMissingRecords() {
    // Null entries go first, as the id lookups below read through each pointer.
    std::erase(chapters, nullptr);
    std::erase(managers, nullptr);
    const auto& rows = DicStatic::m_chapters;
    for (const auto& row : rows) {
        const bool isFirst = row == rows.front();
        // Built even for a chapter that is saved, because it is the source from which the saved
        // one takes the records it lacks.
        const auto fresh = NewChapter(*row, isFirst);
        const auto saved = std::ranges::find(chapters, row->Id, &ChapterInfo::id);
        if (saved == chapters.end())
            chapters.push_back(fresh);
        else
            (*saved)->AddMissingRecords(*fresh);
    }
    for (const auto& row : DicStatic::m_managers)
        if (!Holds(managers, row->ManagerId)) managers.push_back(ManagerInfo::GetNewManagerInfo(row->ManagerId, 0));
}

void PlayerInfo::UpdateManager() {
    if (managers.size() == DicStatic::m_managers.size()) return;
    for (const auto& row : DicStatic::m_managers)
        if (!Holds(managers, row->ManagerId)) managers.push_back(ManagerInfo::GetNewManagerInfo(row->ManagerId, 0));
}
