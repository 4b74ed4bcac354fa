#pragma once

#include <optional>

#include "engine/core/Enum.h"
#include "framework/save/SaveManager.h"

struct RecordInfo;

/// `RowsTheTablesLack`: the saved records of rows that the tables lack which have been told of, split by ";".
QUELLAN_ENUM(eRecord, None, RowsTheTablesLack);

/// The save service as this game uses it: it repairs damage at the start and keeps free key and value pairs.
class GameSaveManager final : public SaveManager {
public:
    using SaveManager::SaveManager;

    /// Afterwards every entry can be read or is missing.
    void Init() override;

    /// The game has started on what the store holds, which becomes the newest good copy.
    void KeepGoodCopy();

    /// The start failed on the records that it loads: sets them aside and puts in their place all of those of the next
    /// candidate, the newest good copy, then the day-old one (a record that it lacks being a new game's), then a new
    /// game. Once even that has failed, puts them back as they were found and answers false; throws when the disk
    /// refuses to take them back. Takes effect at once.
    bool TryNextCopy(const std::string& failure);

    /// What the start did to the save, to be told to the player: the worst of what the store found when it opened and
    /// of what the start mended, and whether the cloud's copy that the player asked for could be taken.
    StartOutcome Outcome() const;
    /// The records that the start had to mend, in the order it met them.
    std::vector<std::string> MendedKeys() const;

    /// The player took the cloud's copy of their game in place of the one that the store held.
    void NoteCloudCopyTaken() { isCloudCopyTaken_ = true; }
    /// The player asked for the cloud's copy of their game, and it could not be taken.
    void NoteCloudCopyUnused() { isCloudCopyUnused_ = true; }

    /// Whether the save's record of `row` ("machine 9999") is the first that the game meets of a row that the tables
    /// lack; it is remembered from then on.
    bool NoteRowTheTablesLack(const std::string& row);
    /// The tables have `row` again: should they lose it once more, its record is told of again.
    void ForgetRowTheTablesLack(const std::string& row);

    bool HasRecord(eRecord key) const;
    std::optional<std::string> GetValue(eRecord key) const;
    void SetRecord(eRecord key, std::string value);
    /// Reaches the disk with the next `SetRecord`.
    void DeleteKey(eRecord key);

private:
    void RecoverEntries();

    std::shared_ptr<RecordInfo> recordData_;
    bool hasProgress_ = false;  ///< There was a game to keep a copy of before the start made one.

    /// What a failed start had loaded, as it was found, and where it was set aside.
    struct SetAside {
        std::string key;
        std::optional<std::string> found;
        std::string aside;
    };
    /// The stored value of each record that a failed start had loaded, in the order of `failedStart_`; none for a
    /// record that is missing.
    using Taken = std::vector<std::optional<std::string>>;

    void SetAsideFailedStart(const std::string& failure);
    /// What `candidate` holds of the failed start's records: nothing when it holds none of them, or only what has
    /// just failed.
    std::optional<Taken> Take(platform::SaveCopy candidate) const;
    void Install(const Taken& taken, platform::SaveCopy candidate);
    /// Throws when the disk will not take them back.
    void PutBackAsFound(const std::string& failure);
    bool StartsAsANewGame() const;

    std::vector<SetAside> failedStart_;
    /// Whether the player had yet to answer the old-user question when the start failed: a new game tried in the
    /// save's place asks it again, and putting the save back must not leave it asked.
    bool wasQuestionOpen_ = false;
    std::size_t nextCandidate_ = 0;  ///< Of those that a failed start is tried on.
    bool isCloudCopyUnused_ = false;
    bool isCloudCopyTaken_ = false;
};
