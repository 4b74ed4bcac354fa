#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "framework/save/PlayerPrefsHelper.h"
#include "framework/save/RecordJson.h"
#include "framework/save/SaveTransaction.h"
#include "framework/save/SettingInfo.h"
#include "framework/services/IMgr.h"
#include "platform/Preferences.h"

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

    /// What is wrong with a stored entry as a whole record, if anything: that it cannot be read, is not whole, or holds
    /// what no game writes.
    template <class Record>
    static std::optional<std::string> FaultOfStored(const std::string& stored) {
        std::shared_ptr<Record> record;
        return FaultOf(stored, record);
    }

    /// The one live settings record. Whoever changes it saves it.
    const std::shared_ptr<SettingInfo>& Settings();

    void DeleteAllData() { PlayerPrefsHelper::DeleteAll(); }

protected:
    using StartOutcome = platform::StartOutcome;
    using StartLoss = platform::StartLoss;

    /// Takes nothing for a loss: for records that may go back as well as forward.
    struct NoLoss {
        template <class Record>
        std::optional<std::string> operator()(const Record& /*now*/, const Record& /*copy*/) const {
            return std::nullopt;
        }
    };

    /// Sets an entry aside that is unreadable, not whole, or has lost what `losesProgress` finds it lacks beside the
    /// newest good copy, and puts the newest copy that is whole in its place. Without one, an entry that was readable
    /// keeps what it holds over the new-game values, and any other is left missing, which costs the player `afresh`.
    /// Takes effect on disk with the next flush.
    template <class Record, class Loss = NoLoss>
    StartOutcome Recover(Loss losesProgress = {}, StartLoss afresh = StartLoss::PartAfresh) {
        const std::string key = GetPath<Record>();
        std::optional<platform::Preferences::CopiedEntry> copy;
        std::shared_ptr<Record> copied;
        bool looked = false;
        const auto lookForCopy = [&] {
            if (std::exchange(looked, true)) return;
            for (auto& stored : CopiesOf(key)) {
                const auto fault = FaultOf(stored.value, copied);
                if (!fault) {
                    copy = std::move(stored);
                    return;
                }
                NoteCopyUnusable(key, stored.copy, *fault);
            }
        };

        const auto stored = StoredEntry(key);
        bool isReadable = false;
        if (stored) {
            std::shared_ptr<Record> record;
            auto fault = FaultOf(*stored, record);
            if (!fault) {
                lookForCopy();
                if (copy) fault = losesProgress(*record, *copied);
                if (!fault) return {};
            } else {
                isReadable = IsReadable<Record>(*stored);
            }
            SetAside(key, *stored, *fault);
        }
        lookForCopy();
        if (copy) return Restore(key, *copy);
        if (!stored) return {};
        if (isReadable)
            return KeepWhatCanBeRead(key, ToJson(*FillFromJson<Record>(PlayerPrefsHelper::Decode(*stored))));
        return Forget(key, afresh);
    }

    /// What the start has done to each entry that it had to mend, in the order of the entries.
    struct Mended {
        std::string key;
        StartOutcome outcome;
    };
    const std::vector<Mended>& MendedEntries() const { return mended_; }
    StartOutcome NoteMended(std::string key, StartOutcome outcome) {
        mended_.push_back({std::move(key), outcome});
        return outcome;
    }

    /// A key beside `key`'s under which nothing is stored, for what is set aside.
    static std::string UnusedKey(const std::string& key);

private:
    template <class Record>
    static std::optional<std::string> FaultOf(const std::string& stored, std::shared_ptr<Record>& record) {
        try {
            record = FillFromWholeJson<Record>(PlayerPrefsHelper::Decode(stored));
            return std::nullopt;
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    template <class Record>
    static bool IsReadable(const std::string& stored) {
        try {
            FillFromJson<Record>(PlayerPrefsHelper::Decode(stored));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    static std::optional<std::string> StoredEntry(const std::string& key);
    static std::vector<platform::Preferences::CopiedEntry> CopiesOf(const std::string& key);
    static void SetAside(const std::string& key, const std::string& stored, const std::string& fault);
    static void NoteCopyUnusable(const std::string& key, platform::SaveCopy copy, const std::string& fault);
    StartOutcome Restore(const std::string& key, const platform::Preferences::CopiedEntry& copy);
    StartOutcome KeepWhatCanBeRead(const std::string& key, const std::string& json);
    StartOutcome Forget(const std::string& key, StartLoss loss);

    std::vector<Mended> mended_;
    const IMgr& loadMgr_;
    std::shared_ptr<SettingInfo> settings_;
};

}  // namespace CFramework
