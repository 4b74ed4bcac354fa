#pragma once

#include "platform/Preferences.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/SaveMark.h"
#include "platform/desktop/SqliteTable.h"

namespace platform {

/// The stored preferences as `preferences.sqlite3` in a folder that one game at a time holds.
///
/// Everything is read at the start and served from memory, so the game plays on when the disk
/// refuses. A database that cannot be read is set aside and restored from the last good copy; one
/// laid out otherwise than the game's own is set aside and made anew from what it holds.
class SqlitePreferences final : public Preferences {
public:
    /// Throws when another game holds the folder, when something other than a file (a link to nowhere among them)
    /// stands where the save or its log belongs, and `StoreUnavailable` when the disk fails to read the saves; then it
    /// has changed nothing. `files` keeps the copies.
    explicit SqlitePreferences(const std::filesystem::path& folder,
                               std::unique_ptr<CopyFiles> files = std::make_unique<CopyFiles>());

    std::optional<std::string> Get(const std::string& key) const override;
    std::optional<std::string> GetStored(const std::string& key) const override;
    bool Has(const std::string& key) const override { return entries_.contains(key); }
    void Set(const std::string& key, std::string value) override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;
    bool Flush() override;
    void KeepGoodCopy() override;
    void DistrustNewestCopy() override { isNewestDistrusted_ = true; }
    std::vector<CopiedEntry> GetFromGoodCopies(const std::string& key) const override;
    StartOutcome OutcomeAtOpen() const override { return outcome_; }

    /// Every flush fails, as on a disk that refuses to write.
    bool refuseWrites = false;

private:
    /// The copy kept at the last good start, and one kept at least a day before it.
    enum Copy { kNewest, kDayOld, kCopies };

    const SqliteTable::Entries& ReadGoodCopy(Copy copy) const;
    /// As `ReadGoodCopy`, but a disk that fails only throws `StoreUnavailable`.
    const SqliteTable::Entries& ReadCopy(Copy copy) const;
    void SetDatabaseAside();

    FolderLock lock_;
    std::unique_ptr<CopyFiles> files_;
    std::filesystem::path file_;
    SaveMark mark_;
    std::uint64_t saves_ = 0;  ///< The flushes that have reached the store, this game's and every one before.
    StartOutcome outcome_;
    std::filesystem::path copies_[kCopies];
    bool isCopyBlocked_[kCopies] = {};  ///< Something other than a file stands where the copy belongs.
    bool isNewestDistrusted_ = false;
    mutable std::optional<SqliteTable::Entries> copyEntries_[kCopies];  ///< Read when first asked for.
    SqliteTable::Entries entries_;
    std::set<std::string> unflushed_;
    /// What the entries changed since the last flush held before, none for one that was missing.
    std::map<std::string, std::optional<std::string>> stored_;
    std::optional<SqliteTable> table_;  ///< Opened by the first flush, and again after a failed one.
    bool damaged_ = false;              ///< The file must be moved away before anything is written.
    bool failing_ = false;
    /// The disk failed to read the copy, which may be whole: nothing is written until the next start.
    mutable bool stopped_ = false;
};

}  // namespace platform
