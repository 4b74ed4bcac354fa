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

    /// Afterwards every entry can be read or is missing, and the store has been copied.
    void Init() override;

    bool HasRecord(eRecord key) const;
    std::optional<std::string> GetValue(eRecord key) const;
    void SetRecord(eRecord key, std::string value);
    /// Reaches the disk with the next `SetRecord`.
    void DeleteKey(eRecord key);

private:
    void RecoverEntries();

    std::shared_ptr<RecordInfo> recordData_;
};
