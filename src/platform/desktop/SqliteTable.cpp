#include "platform/desktop/SqliteTable.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTable = "preferences(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
constexpr int kWritable = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

std::string CreateTable() { return fmt::format("CREATE TABLE IF NOT EXISTS {}", kTable); }

/// What a store of the game's own holds: its table and the index of its keys, as SQLite keeps them.
std::string OwnSchema() {
    return fmt::format("table preferences CREATE TABLE {};index sqlite_autoindex_preferences_1 ;", kTable);
}

/// A disk that fails, or a file that may not be opened now, says nothing of what the file holds.
bool IsUnavailable(int code) {
    switch (code & 0xFF) {
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_NOMEM:
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return true;
        default: return false;
    }
}

[[noreturn]] void Fail(sqlite3* db) {
    if (db && IsUnavailable(sqlite3_extended_errcode(db))) throw StoreUnavailable(sqlite3_errmsg(db));
    throw std::runtime_error(db ? sqlite3_errmsg(db) : "out of memory");
}

class Statement {
public:
    /// The arguments must outlive the statement.
    Statement(sqlite3* db, const char* sql, std::initializer_list<std::string_view> arguments = {}) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) Fail(db);
        int index = 0;
        for (const std::string_view text : arguments)
            sqlite3_bind_text64(statement_, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// True when it gave a row.
    bool Step() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(db_);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : std::string();
    }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

std::string FileUri(const fs::path& file) {
    std::string uri = "file://";
    for (const unsigned char c : fs::absolute(file).string())
        uri += std::isalnum(c) || c == '/' ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    return uri;
}

/// SQLite reads a file with an unknown write version but would never save to it again.
bool ForbidsWriting(const fs::path& file) {
    constexpr int kWriteVersionOffset = 18;
    constexpr int kWalVersion = 2;
    std::ifstream header(file, std::ios::binary);
    const int version = header.seekg(kWriteVersionOffset).get();
    if (header.bad()) throw StoreUnavailable("its header cannot be read");
    return version > kWalVersion;
}

/// A read that fails once halfway through makes the check report damage that is not there; damage stays. A read that
/// the disk refused shows in the check's answer as its error's code, and says nothing of what the file holds.
void CheckIntegrity(sqlite3* db) {
    constexpr int kChecks = 2;
    std::string answer;
    for (int check = 0; check < kChecks; ++check) {
        Statement statement(db, "PRAGMA integrity_check(1)");
        answer = statement.Step() ? statement.Text(0) : "no answer";
        if (answer == "ok") return;
    }
    std::ranges::replace(answer, '\n', ' ');
    constexpr std::string_view kCode = "error code=";
    if (const auto at = answer.find(kCode); at != std::string::npos) {
        int code = 0;
        std::from_chars(answer.data() + at + kCode.size(), answer.data() + answer.size(), code);
        if (IsUnavailable(code)) throw StoreUnavailable(fmt::format("a read failed as it was checked: {}", answer));
    }
    throw std::runtime_error(fmt::format("it fails its integrity check: {}", answer));
}

/// The check again, on the bytes that a plain read of the file gives. A read that failed in the first check makes
/// this one pass, and damage fails it too.
bool PassesWhenReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string bytes(std::max<std::streamoff>(0, in.tellg()), '\0');
    in.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in) throw StoreUnavailable("it cannot be read whole");
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!image) throw StoreUnavailable("out of memory");
    std::copy(bytes.begin(), bytes.end(), image);
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closed(db, sqlite3_close);
    constexpr unsigned kTaken = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY;
    if (sqlite3_deserialize(db, "main", image, bytes.size(), bytes.size(), kTaken) != SQLITE_OK) return false;
    try {
        CheckIntegrity(db);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// Whether the disk gives every byte of the file, read as SQLite reads it. A page that the disk refused fails the
/// check as damage would, so a file that cannot be read whole was not shown to be damaged.
bool ReadsWhole(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return errno == ENOENT;
    constexpr std::size_t kChunk = 1 << 16;
    std::string chunk(kChunk, '\0');
    ssize_t got = 0;
    for (off_t at = 0; (got = pread(descriptor, chunk.data(), kChunk, at)) > 0; at += got) {
    }
    close(descriptor);
    return got == 0;
}

/// The tables, views, triggers and indexes, in one line.
std::string SchemaOf(sqlite3* db) {
    std::string schema;
    for (Statement rows(db, "SELECT type, name, sql FROM sqlite_master ORDER BY name"); rows.Step();)
        schema += fmt::format("{} {} {};", rows.Text(0), rows.Text(1), rows.Text(2));
    return schema;
}

}  // namespace

SqliteTable::SqliteTable(const std::string& name, int flags) : db_(nullptr, sqlite3_close) {
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    db_.reset(db);
    if (result != SQLITE_OK) Fail(db);
}

SqliteTable::SqliteTable(const fs::path& file) : SqliteTable(fs::absolute(file).string(), kWritable) {
    // A commit is then a plain write to the log: safe from a kill, and whole after a power cut,
    // without a wait for the disk in the middle of a frame.
    Execute(
        fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = {}", kLogPages)
            .c_str());
    Execute(CreateTable().c_str());
}

void SqliteTable::Execute(const char* sql) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db_.get());
}

void SqliteTable::Write(const Entries& entries, const std::set<std::string>& keys) {
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) {
            if (const auto entry = entries.find(key); entry != entries.end())
                Statement(db_.get(), "REPLACE INTO preferences(key, value) VALUES(?, ?)", {key, entry->second}).Step();
            else
                Statement(db_.get(), "DELETE FROM preferences WHERE key = ?", {key}).Step();
        }
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

SqliteTable::Entries SqliteTable::Read(const fs::path& file, bool* isOwnLayout) {
    // A killed game leaves its last saves in the log. Exclusive mode indexes that log in memory
    // instead of in a file; it takes no locks here because the caller holds the folder.
    const bool hasLog = fs::exists(file.string() + "-wal");
    SqliteTable table(FileUri(file) + (hasLog ? "?vfs=unix-none" : "?immutable=1"),
                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    sqlite3* db = table.db_.get();
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    table.Execute("PRAGMA locking_mode = EXCLUSIVE");

    try {
        CheckIntegrity(db);
    } catch (const StoreUnavailable&) {
        throw;
    } catch (const std::exception& damage) {
        if (!ReadsWhole(file) || (hasLog && !ReadsWhole(file.string() + "-wal")))
            throw StoreUnavailable(fmt::format("a read failed as it was checked ({})", damage.what()));
        // What a log holds is not in the file alone, so only a file without one can be checked again.
        if (!hasLog && PassesWhenReadWhole(file))
            throw StoreUnavailable("a read failed as it was checked, though the file is whole");
        throw;
    }

    if (ForbidsWriting(file)) throw std::runtime_error("its header is damaged");

    Entries entries;
    const std::string schema = SchemaOf(db);
    const bool killedWhileCreated = schema.empty();
    if (isOwnLayout) *isOwnLayout = killedWhileCreated || schema == OwnSchema();
    if (killedWhileCreated) return entries;
    for (Statement rows(db, "SELECT key, value FROM preferences"); rows.Step();) entries[rows.Text(0)] = rows.Text(1);
    return entries;
}

std::string SqliteTable::Image(const Entries& entries) {
    SqliteTable table(":memory:", kWritable);
    table.Execute(CreateTable().c_str());
    std::set<std::string> keys;
    for (const auto& entry : entries) keys.insert(entry.first);
    table.Write(entries, keys);

    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(table.db_.get(), "main", &size, 0),
                                                                sqlite3_free);
    if (!bytes) Fail(table.db_.get());
    return {bytes.get(), bytes.get() + size};
}

}  // namespace platform
