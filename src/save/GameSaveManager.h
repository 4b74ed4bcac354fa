#pragma once

#include <optional>

#include "engine/core/Enum.h"
#include "framework/save/SaveManager.h"

struct RecordInfo;

QUELLAN_ENUM(eRecord, None);

/// The save service as this game uses it: it repairs damage at the start and keeps free key and value pairs.
class GameSaveManager final : public SaveManager {
public:
    using SaveManager::SaveManager;

    /// Afterwards every entry can be read or is missing.
    void Init() override;

    /// The game has started on what the store holds, which becomes the newest good copy.
    void KeepGoodCopy();

    /// The start failed on the records that it loads: sets them aside and puts in their place those of the next good
    /// copy, or at the last a new game's. Once even that has failed, puts them back as they were found and answers
    /// false. Takes effect at once.
    bool TryNextCopy(const std::string& failure);

    /// How much of the save had to be mended or was missing since the start, to be told to the player: the latest
    /// saves missing, a part put back as it stood at the last start or at one before it, a part started afresh, or the
    /// whole game.
    enum class Damage { None, LatestSavesMissing, Restored, RestoredFromEarlierStart, Lost, Afresh };
    Damage GetDamage() const;

    /// The player took the cloud's copy of their game in place of the one that the store held.
    void NoteCloudCopyTaken() { isCloudCopyTaken_ = true; }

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
    std::vector<SetAside> failedStart_;
    int copiesTried_ = 0;
    bool hasTriedNewGame_ = false;
    bool isCloudCopyTaken_ = false;
};
