#pragma once

#include "framework/save/PlayerPrefsHelper.h"
#include "framework/save/RecordJson.h"
#include "framework/save/SaveTransaction.h"
#include "framework/save/SettingInfo.h"
#include "framework/services/IMgr.h"

inline namespace CFramework {

/// The save service: one entry of the stored preferences for each record type.
class SaveManager : public IMgr {
public:
    /// Saving is ready as soon as `loadMgr` is.
    explicit SaveManager(const IMgr& loadMgr) : loadMgr_(loadMgr) {}

    void Init() override {}
    bool IsInited() const override { return loadMgr_.IsInited(); }
    bool CanSkip() const override { return false; }

    template <class Record>
    std::string GetPath() const {
        static_assert(!std::string_view(Record::kEntry).empty(), "No save path Found!");
        return Record::kEntry;
    }

    template <class Record>
    bool IsExist() const {
        return PlayerPrefsHelper::IsExists(GetPath<Record>());
    }

    /// Gives a missing entry its new-game values.
    template <class Record>
    void InitData() {
        if (!IsExist<Record>()) Save(NewRecord<Record>());
    }

    /// Stores the records, all or none. A disk that refuses is logged and tried again by the next save.
    template <class... Record>
    void Save(const std::shared_ptr<Record>&... records) {
        const SaveTransaction transaction;
        (transaction.Add(GetPath<Record>(), [records] { return ToJson(*records); }), ...);
    }

    /// A new object each time: the entry over the new-game values. Throws when it is unreadable.
    template <class Record>
    std::shared_ptr<Record> Load() {
        InitData<Record>();
        return FillFromJson<Record>(PlayerPrefsHelper::GetData(GetPath<Record>()));
    }

    /// The one live settings record. Whoever changes it saves it.
    const std::shared_ptr<SettingInfo>& Settings();

    void DeleteAllData() { PlayerPrefsHelper::DeleteAll(); }

protected:
    enum class Recovery { NotNeeded, Restored, Lost };

    /// Sets an unreadable entry aside and puts its last good copy in its place, or else leaves it
    /// missing. Takes effect on disk with the next flush.
    template <class Record>
    Recovery Recover() {
        return Recover(GetPath<Record>(), [](std::string_view json) { FillFromJson<Record>(json); });
    }

private:
    static Recovery Recover(const std::string& key, void (*parse)(std::string_view json));

    const IMgr& loadMgr_;
    std::shared_ptr<SettingInfo> settings_;
};

}  // namespace CFramework
