#include "save/GameSaveManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <sstream>

#include "data/Kinds.h"
#include "data/StaticProtoDataManager.h"
#include "engine/core/Log.h"
#include "framework/services/Mgr.h"
#include "platform/Preferences.h"
#include "progression/model/GuideId.h"
#include "save/OldUserQuestion.h"
#include "save/PlayerInfo.h"
#include "save/PlayerRecordInfo.h"
#include "save/RecordInfo.h"
#include "save/ShopInfo.h"
#include "save/TutorialInfo.h"

namespace {

platform::Preferences& Store() { return platform::Get<platform::Preferences>(); }

/// The records that the start builds the game on; a start that fails is taken to have failed on them.
const char* const kStartRecords[] = {PlayerInfo::kEntry, TutorialInfo::kEntry, PlayerRecordInfo::kEntry,
                                     ShopInfo::kEntry};

/// The factories, which are never locked again or started over, unlike the village and the festival chapters. Read
/// from the data file, as the tables are not made yet; a save is not held to what the data file does not say.
std::set<int> SteadyChapters() {
    std::set<int> steady;
    const DataSources* data = Mgr::protoMgr ? Mgr::protoMgr->GetData() : nullptr;
    if (!data) return steady;
    for (const auto& row : data->m_ChapterData)
        if (row && row->ChapterType == static_cast<int>(eChapterType::Normal)) steady.insert(row->Id);
    return steady;
}

/// A guide step once passed stays passed, but for the lessons that a new factory may give again.
std::optional<std::string> GuideLoss(const PlayerRecordInfo& now, const PlayerRecordInfo& copy) {
    if (std::ranges::count(now.GuidePass, GuideId::Everything) > 0) return std::nullopt;
    for (const int step : copy.GuidePass) {
        if (std::ranges::count(GuideId::kRetakenInANewChapter, step) > 0) continue;
        if (std::ranges::count(now.GuidePass, step) == 0)
            return fmt::format("the guide step {} is no longer passed", step);
    }
    return std::nullopt;
}

/// What a start that fails is tried on, in turn: each good copy whole, for the records of two starts may not agree,
/// then a new game (no copy).
constexpr platform::SaveCopy kCandidates[] = {platform::SaveCopy::Newest, platform::SaveCopy::DayOld,
                                              platform::SaveCopy::None};

bool IsStartRecord(const std::string& key) { return std::ranges::count(kStartRecords, key) > 0; }

/// What is wrong with `stored` as the start record `key`, if anything.
std::optional<std::string> FaultOfStartRecord(const std::string& key, const std::string& stored) {
    if (key == PlayerInfo::kEntry) return SaveManager::FaultOfStored<PlayerInfo>(stored);
    if (key == TutorialInfo::kEntry) return SaveManager::FaultOfStored<TutorialInfo>(stored);
    if (key == PlayerRecordInfo::kEntry) return SaveManager::FaultOfStored<PlayerRecordInfo>(stored);
    return SaveManager::FaultOfStored<ShopInfo>(stored);
}

/// What the start was tried on, as the log tells it.
const char* Tried(platform::SaveCopy candidate) {
    switch (candidate) {
        case platform::SaveCopy::Newest: return "on its last good copy";
        case platform::SaveCopy::DayOld: return "on its older good copy";
        case platform::SaveCopy::None: return "as a new game";
    }
    return "";
}

}  // namespace

void GameSaveManager::Init() {
    RecoverEntries();
    // A copy of a new game would pass for progress when it is restored.
    hasProgress_ = IsExist<PlayerInfo>();

    recordData_ = Load<RecordInfo>();
    // Together, so that a save which holds one of them has held them all.
    const SaveTransaction firstStart;
    InitData<PlayerInfo>();
    InitData<TutorialInfo>();
    InitData<PlayerRecordInfo>();
    InitData<ShopInfo>();
}

void GameSaveManager::KeepGoodCopy() {
    // A new game in place of one that would not start must not take the place of that game's copies.
    if (hasProgress_ && !StartsAsANewGame()) Store().KeepGoodCopy();
}

void GameSaveManager::RecoverEntries() {
    Recover<RecordInfo>();
    Recover<SettingInfo>();
    StartOutcome history = Recover<PlayerRecordInfo>(GuideLoss);
    const std::set<int> steadyChapters = SteadyChapters();
    const auto playerLoss = [&](const PlayerInfo& now, const PlayerInfo& copy) {
        return now.LossSince(copy, steadyChapters);
    };
    // Without the player's own record, the whole game starts afresh.
    StartOutcome player = Recover<PlayerInfo>(playerLoss, StartLoss::Afresh);
    StartOutcome tutorial = Recover<TutorialInfo>();
    StartOutcome shop = Recover<ShopInfo>();

    // A main record gone from the save and from every copy, while the save holds a game: the game writes the four
    // together at its first start. Older versions wrote the tutorial and the shop last, and a first start keeps no
    // copy, so a save without either of them and without a copy is a first start that was killed, not a loss.
    const auto has = [](const char* key) { return Store().Has(key); };
    const bool isFirstStartKilled =
        !has(TutorialInfo::kEntry) && !has(ShopInfo::kEntry) && !Store().GetFromGoodCopy(RecordInfo::kEntry);
    const bool holdsGame = std::ranges::any_of(kStartRecords, has) && !isFirstStartKilled;
    const auto noteIfLost = [&](const char* key, StartOutcome& outcome, StartLoss loss) {
        if (!holdsGame || outcome.loss != StartLoss::None || has(key)) return;
        Log::Warning(fmt::format("{} is missing from the save and from every copy of it, so {} afresh", key,
                                 loss == StartLoss::Afresh ? "the game starts" : "it starts"));
        outcome = NoteMended(key, {loss});
    };
    noteIfLost(PlayerInfo::kEntry, player, StartLoss::Afresh);
    noteIfLost(TutorialInfo::kEntry, tutorial, StartLoss::PartAfresh);
    noteIfLost(PlayerRecordInfo::kEntry, history, StartLoss::PartAfresh);
    noteIfLost(ShopInfo::kEntry, shop, StartLoss::PartAfresh);
    const StartOutcome inCloudCopy[] = {player, tutorial, history, shop};
    const auto any = [&](StartLoss loss) { return std::ranges::count(inCloudCopy, loss, &StartOutcome::loss) > 0; };
    const bool isFromBeforeTheAnswer = std::ranges::any_of(inCloudCopy, [](const StartOutcome& outcome) {
        return outcome.loss == StartLoss::Restored && OldUserQuestion::WasOpenIn(outcome.copy);
    });

    if (!IsExist<PlayerInfo>() || any(StartLoss::PartAfresh) || isFromBeforeTheAnswer) OldUserQuestion::Open();

    // The guide would start over, and wait for good for the player to buy what they already own.
    if (history.loss == StartLoss::PartAfresh && IsExist<PlayerInfo>()) {
        const auto record = Load<PlayerRecordInfo>();
        record->GuidePass = {GuideId::Everything};
        Save(record);
    }
    SaveTransaction::Flush();

    // A copy without one of them holds no whole game, though each of its records may be sound.
    const auto isInNewestCopy = [](const char* key) {
        return std::ranges::count(Store().GetFromGoodCopies(key), platform::SaveCopy::Newest,
                                  &platform::Preferences::CopiedEntry::copy) > 0;
    };
    if (!std::ranges::all_of(kStartRecords, isInNewestCopy)) Store().DistrustNewestCopy();
}

bool GameSaveManager::TryNextCopy(const std::string& failure) {
    SaveTransaction::DropWaitingSaves();
    if (failedStart_.empty())
        SetAsideFailedStart(failure);
    else
        Log::Error(
            fmt::format("The game could not start {} either: {}", Tried(kCandidates[nextCandidate_ - 1]), failure));
    while (nextCandidate_ < std::size(kCandidates)) {
        const platform::SaveCopy candidate = kCandidates[nextCandidate_++];
        if (const auto taken = Take(candidate)) {
            Install(*taken, candidate);
            return true;
        }
    }
    // Not the save's fault, then: it stays as it was found.
    PutBackAsFound(failure);
    return false;
}

void GameSaveManager::SetAsideFailedStart(const std::string& failure) {
    wasQuestionOpen_ = OldUserQuestion::IsOpen();
    // What the start made of them before it failed was never stored.
    for (const char* key : kStartRecords) failedStart_.push_back({key, Store().GetStored(key), UnusedKey(key)});
    for (const SetAside& record : failedStart_) {
        if (!record.found) continue;
        Store().Set(record.aside, *record.found);
        Log::Error(fmt::format("The game could not start on its save, and {} was set aside as {}: {}", record.key,
                               record.aside, failure));
    }
}

std::optional<GameSaveManager::Taken> GameSaveManager::Take(platform::SaveCopy candidate) const {
    Taken taken(failedStart_.size());
    if (candidate == platform::SaveCopy::None) return taken;
    for (std::size_t i = 0; i < failedStart_.size(); ++i)
        for (auto& entry : Store().GetFromGoodCopies(failedStart_[i].key))
            if (entry.copy == candidate) taken[i] = std::move(entry.value);
    const bool holdsAny = std::ranges::any_of(taken, [](const auto& value) { return value.has_value(); });
    // A copy that holds what has just failed would only fail again.
    bool isSame = true;
    for (std::size_t i = 0; i < failedStart_.size(); ++i)
        isSame = isSame && taken[i] == Store().GetStored(failedStart_[i].key);
    if (!holdsAny || isSame) return std::nullopt;
    // Read over a new game's values, a record that is not whole would give the player a new game told as the copy.
    for (std::size_t i = 0; i < failedStart_.size(); ++i) {
        if (!taken[i]) continue;
        if (const auto fault = FaultOfStartRecord(failedStart_[i].key, *taken[i])) {
            Log::Warning(fmt::format("The {} good copy cannot be taken: {}: {}",
                                     candidate == platform::SaveCopy::Newest ? "last" : "older", failedStart_[i].key,
                                     *fault));
            return std::nullopt;
        }
    }
    return taken;
}

void GameSaveManager::Install(const Taken& taken, platform::SaveCopy candidate) {
    const bool isNewGame = candidate == platform::SaveCopy::None;
    const StartOutcome outcome =
        isNewGame ? StartOutcome{StartLoss::Afresh} : StartOutcome{StartLoss::Restored, candidate};
    for (std::size_t i = 0; i < failedStart_.size(); ++i) {
        const std::string& key = failedStart_[i].key;
        if (taken[i])
            Store().Set(key, *taken[i]);
        else
            Store().Delete(key);
        NoteMended(key, outcome);
    }
    if (isNewGame || OldUserQuestion::WasOpenIn(candidate)) OldUserQuestion::Open();
    // The start failed on the newest copy, or it held nothing of use.
    if (candidate != platform::SaveCopy::Newest) Store().DistrustNewestCopy();
    Store().Flush();
    Log::Warning(isNewGame ? std::string("The game starts afresh")
                           : fmt::format("The game starts again from its {} good copy",
                                         candidate == platform::SaveCopy::Newest ? "last" : "older"));
}

void GameSaveManager::PutBackAsFound(const std::string& failure) {
    for (const SetAside& record : failedStart_) {
        if (record.found)
            Store().Set(record.key, *record.found);
        else
            Store().Delete(record.key);
        Store().Delete(record.aside);
    }
    if (wasQuestionOpen_)
        OldUserQuestion::Open();
    else
        OldUserQuestion::Close();
    if (Store().Flush()) return;
    // The disk may hold what was tried last, and the game's own records only where they were set aside.
    std::vector<std::string> asides;
    for (const SetAside& record : failedStart_)
        if (record.found) asides.push_back(record.aside);
    throw std::runtime_error(
        fmt::format("{}\nThe same happens with every copy of the save and with a new game, and the disk refused to "
                    "put the save back as it was found: the game's own records may stand set aside as {}",
                    failure, fmt::join(asides, ", ")));
}

bool GameSaveManager::StartsAsANewGame() const {
    return nextCandidate_ > 0 && kCandidates[nextCandidate_ - 1] == platform::SaveCopy::None;
}

platform::StartOutcome GameSaveManager::Outcome() const {
    // The cloud's copy took the place of every record that the game is built on: what the store lost of them is not
    // the player's loss.
    StartOutcome outcome = isCloudCopyTaken_ ? StartOutcome() : Store().OutcomeAtOpen();
    for (const Mended& mended : MendedEntries())
        if (!isCloudCopyTaken_ || !IsStartRecord(mended.key)) outcome.Add(mended.outcome);
    outcome.isCloudCopyUnused = isCloudCopyUnused_;
    return outcome;
}

std::vector<std::string> GameSaveManager::MendedKeys() const {
    std::vector<std::string> keys;
    for (const Mended& mended : MendedEntries()) keys.push_back(mended.key);
    return keys;
}

bool GameSaveManager::NoteRowTheTablesLack(const std::string& row) {
    std::string told = GetValue(eRecord::RowsTheTablesLack).value_or("");
    std::istringstream rows(told);
    for (std::string each; std::getline(rows, each, ';');)
        if (each == row) return false;
    SetRecord(eRecord::RowsTheTablesLack, told + row + ";");
    return true;
}

void GameSaveManager::ForgetRowTheTablesLack(const std::string& row) {
    const std::string told = GetValue(eRecord::RowsTheTablesLack).value_or("");
    std::string kept;
    std::istringstream rows(told);
    for (std::string each; std::getline(rows, each, ';');)
        if (each != row) kept += each + ";";
    if (kept != told) SetRecord(eRecord::RowsTheTablesLack, kept);
}

bool GameSaveManager::HasRecord(eRecord key) const { return recordData_->HasKey(EnumName(key)); }

std::optional<std::string> GameSaveManager::GetValue(eRecord key) const { return recordData_->GetKey(EnumName(key)); }

void GameSaveManager::SetRecord(eRecord key, std::string value) {
    recordData_->SetKey(EnumName(key), std::move(value));
    Save(recordData_);
}

void GameSaveManager::DeleteKey(eRecord key) { recordData_->DeleteKey(EnumName(key)); }
