#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/Preferences.h"

struct sqlite3;

namespace platform {

/// A connection to an SQLite file that holds the table `preferences(key, value)`.
///
/// Every failure throws: `StoreUnavailable` when the disk fails or the file may not be opened, which says nothing of
/// what the file holds, and any other exception when the file is damaged.
class SqliteTable {
public:
    using Entries = std::map<std::string, std::string>;

    /// The pages that the log of a store holds at the most before they are folded into the file.
    static constexpr int kLogPages = 1000;

    /// Opens the file for writing and creates it when it is missing.
    explicit SqliteTable(const std::filesystem::path& file);

    /// Writes those keys in one transaction; the ones that `entries` lacks are deleted.
    void Write(const Entries& entries, const std::set<std::string>& keys);

    /// Checks the file and reads it whole, without writing a byte: the disk may be full or
    /// read-only, and a damaged file must stay as it was found. `isOwnLayout` hears whether it has
    /// the one layout that `Write` can trust, and nothing more: no other column, view or trigger.
    static Entries Read(const std::filesystem::path& file, bool* isOwnLayout = nullptr);

    /// The bytes of a database file that holds these entries.
    static std::string Image(const Entries& entries);

private:
    SqliteTable(const std::string& name, int flags);
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
};

}  // namespace platform
