#include "platform/desktop/SqlitePreferences.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

const fs::path& Created(const fs::path& folder) {
    fs::create_directories(folder);
    return folder;
}

std::optional<std::string> Find(const SqliteTable::Entries& entries, const std::string& key) {
    const auto entry = entries.find(key);
    return entry == entries.end() ? std::nullopt : std::optional(entry->second);
}

constexpr std::chrono::hours kDay(24);

bool IsMissingOrDayOld(const fs::path& file) {
    std::error_code failed;
    const auto written = fs::last_write_time(file, failed);
    return failed || fs::file_time_type::clock::now() - written >= kDay;
}

/// A disk that fails for a moment is given a few more tries, which only a failing start waits for.
constexpr int kReadAttempts = 4;
constexpr std::chrono::milliseconds kReadPause(150);

template <class Read>
auto Retried(Read read) {
    for (int attempt = 1;; ++attempt) {
        try {
            return read();
        } catch (const StoreUnavailable&) {
            if (attempt == kReadAttempts) throw;
            std::this_thread::sleep_for(kReadPause);
        }
    }
}

StoreUnavailable Unreachable(const fs::path& folder, const std::exception& error) {
    return StoreUnavailable(
        fmt::format("The saved game in {} cannot be read just now ({}). Nothing has been changed: "
                    "check the disk, then start the game again",
                    folder.string(), error.what()));
}

/// What stands at `file`, when it is not a file that a store may be read from: opening a pipe would wait for ever, and
/// a device or a socket holds no save. A link to a save is followed.
const char* SpecialKind(const fs::path& file) {
    std::error_code unknown;
    switch (fs::status(file, unknown).type()) {
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a named pipe";
        case fs::file_type::socket: return "a socket";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        default: return nullptr;
    }
}

constexpr const char* kCompanions[] = {"", "-wal", "-shm", "-journal"};

/// A link that leads nowhere may be a save on a disk that is not there just now: a new save through it would take the
/// old one's place, and one beside it would be lost whenever the link was mended.
void RefuseSpecialFile(const fs::path& file) {
    if (const char* kind = SpecialKind(file)) {
        throw std::runtime_error(fmt::format(
            "{} is {}, where the game keeps its save. Move it away, then start the game again", file.string(), kind));
    }
    std::error_code unknown;
    if (fs::is_symlink(fs::symlink_status(file, unknown)) && !fs::exists(fs::status(file, unknown))) {
        throw std::runtime_error(
            fmt::format("{} is a link to nowhere ({}), where the game keeps its save. Bring back what it leads to, or "
                        "move it away, then start the game again",
                        file.string(), fs::read_symlink(file, unknown).string()));
    }
}

/// The count of the store's saves, kept in a row of its own that the game never sees.
const std::string kSaveCount = "preferences.saves";

/// No count of saves comes near this: a game that saved ten times a second would take most of a million years.
constexpr std::uint64_t kMostSaves = std::uint64_t{1} << 48;

/// The most saves that a log lost after a kill can take with it: the log is folded into the save once it holds
/// `SqliteTable::kLogPages` pages, and each save adds one page at least. A mark further ahead of the save's count
/// than that was damaged; it was not left behind by saves that were lost.
constexpr std::uint64_t kMostSavesInALog = SqliteTable::kLogPages;

/// Takes the count out of what a store holds: 0 when it has none, as before its first save, and nothing when the row
/// cannot be read or cannot be a count.
std::optional<std::uint64_t> TakeSaveCount(SqliteTable::Entries& entries, const fs::path& file) {
    const auto row = entries.find(kSaveCount);
    if (row == entries.end()) return 0;
    const std::string text = std::move(row->second);
    entries.erase(row);
    std::uint64_t count = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (failure == std::errc() && end == text.data() + text.size() && !text.empty() && count < kMostSaves) return count;
    Log::Warning(fmt::format("The count of saves in {} cannot be read and is ignored", file.string()));
    return std::nullopt;
}

SaveCopy CopyName(int copy) { return copy == 0 ? SaveCopy::Newest : SaveCopy::DayOld; }

/// One step of a change to several files, and what takes it back once it is taken.
struct Step {
    using Action = std::function<void()>;
    Action take;
    Action undo;  ///< None when nothing that counts would be taken back.
};

struct Failure {
    std::string error;
    std::size_t undoFailed = SIZE_MAX;  ///< The step whose undo failed, if one did.
    std::string undoError;
};

/// Takes the steps in turn. When one fails, undoes those taken before it, the last first, and stops at an undo that
/// fails: what the steps before it made may be all that is left of what the change replaced.
std::optional<Failure> TakeSteps(const std::vector<Step>& steps) {
    std::size_t taken = 0;
    try {
        for (; taken < steps.size(); ++taken) steps[taken].take();
        return std::nullopt;
    } catch (const std::exception& error) {
        Failure failure{error.what()};
        while (taken-- > 0) {
            if (!steps[taken].undo) continue;
            try {
                steps[taken].undo();
            } catch (const std::exception& stuck) {
                failure.undoFailed = taken;
                failure.undoError = stuck.what();
                break;
            }
        }
        return failure;
    }
}

bool Exists(const fs::path& file) {
    std::error_code failure;
    const bool exists = fs::exists(file, failure);
    if (failure) throw StoreUnavailable(failure.message());
    return exists;
}

}  // namespace

SqlitePreferences::SqlitePreferences(const fs::path& folder, std::unique_ptr<CopyFiles> files)
    : lock_(Created(folder)),
      files_(std::move(files)),
      file_(folder / "preferences.sqlite3"),
      mark_(folder / "preferences.mark"),
      copies_{folder / "preferences.good.sqlite3", folder / "preferences.day-old.sqlite3"} {
    for (const char* companion : kCompanions) RefuseSpecialFile(file_.string() + companion);
    // The save stands without its copies, so a copy that cannot be one is only left alone.
    for (const Copy copy : {kNewest, kDayOld}) {
        for (const char* companion : kCompanions) {
            const fs::path file = copies_[copy].string() + companion;
            if (const char* kind = SpecialKind(file); kind && !std::exchange(isCopyBlocked_[copy], true)) {
                Log::Warning(
                    fmt::format("{} is {}, where the game keeps a copy of its save, so that copy is "
                                "left alone and none is kept there",
                                file.string(), kind));
            }
        }
    }

    bool isOwnLayout = true;
    try {
        if (Exists(file_)) entries_ = Retried([&] { return SqliteTable::Read(file_, &isOwnLayout); });
    } catch (const StoreUnavailable& error) {
        throw Unreachable(folder, error);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The saved game {} cannot be read: {}", file_.string(), error.what()));
        damaged_ = true;
    }
    if (!isOwnLayout) {
        // Every save would fail, or add a row that nothing reads.
        Log::Warning(
            fmt::format("The saved game {} is not laid out as the game lays it out, so it is made anew "
                        "from what it holds",
                        file_.string()));
        damaged_ = true;
        for (const auto& entry : entries_) unflushed_.insert(entry.first);
    }
    const std::optional<std::uint64_t> stored = TakeSaveCount(entries_, file_);
    std::optional<std::uint64_t> marked = mark_.Read();
    // Only a store that holds saves has a count that the mark can be held to.
    if (marked && (*marked >= kMostSaves || (stored && !entries_.empty() && *marked > *stored + kMostSavesInALog))) {
        Log::Warning(
            fmt::format("The mark of the last save {} counts {} saves, which the save beside it cannot have "
                        "lost: the mark is damaged, and is set right",
                        mark_.File().string(), *marked));
        marked.reset();
        unflushed_.insert(kSaveCount);
    }
    saves_ = std::max(stored.value_or(0), marked.value_or(0));
    const bool isBehindMark = stored && marked && *marked > *stored;
    if (!entries_.empty()) {
        if (isBehindMark) {
            outcome_ = {StartLoss::LatestSaves};
            Log::Warning(
                fmt::format("The last {} saves of the game are missing from {}, so it goes on from an "
                            "earlier save",
                            *marked - *stored, file_.string()));
            unflushed_.insert(kSaveCount);  // Counted again by the first save, so that it is told once.
        }
        if (damaged_) Flush();
        return;
    }

    // An empty store beside a copy was cut to nothing, or killed halfway through a repair. A copy is kept only of a
    // game in play, so one that is there and holds nothing was lost with the save.
    bool hadCopy = false;
    for (const Copy copy : {kNewest, kDayOld}) {
        std::error_code unknown;
        hadCopy = hadCopy || (!isCopyBlocked_[copy] && fs::is_regular_file(copies_[copy], unknown));
        for (const auto& [key, value] : ReadGoodCopy(copy))
            if (key != kSaveCount) Set(key, value);
        if (entries_.empty()) continue;
        outcome_ = {StartLoss::Restored, CopyName(copy)};
        Log::Warning(fmt::format("The saved game was restored from its copy {}", copies_[copy].string()));
        break;
    }
    if (entries_.empty() && (damaged_ || isBehindMark || hadCopy)) {
        outcome_ = {StartLoss::Afresh};
        Log::Warning("There is no good copy of the saved game, so it starts from the defaults");
    }
    if (outcome_.loss != StartLoss::None) unflushed_.insert(kSaveCount);
    Flush();
    stored_.clear();  // What it was restored from is what the store opened with.
}

std::optional<std::string> SqlitePreferences::Get(const std::string& key) const { return Find(entries_, key); }

std::optional<std::string> SqlitePreferences::GetStored(const std::string& key) const {
    const auto changed = stored_.find(key);
    return changed == stored_.end() ? Find(entries_, key) : changed->second;
}

void SqlitePreferences::Set(const std::string& key, std::string value) {
    const auto [entry, added] = entries_.try_emplace(key);
    if (!added && entry->second == value) return;
    std::optional<std::string> before;
    if (!added)
        before = std::exchange(entry->second, std::move(value));
    else
        entry->second = std::move(value);
    stored_.try_emplace(key, std::move(before));
    unflushed_.insert(key);
}

void SqlitePreferences::Delete(const std::string& key) {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) return;
    stored_.try_emplace(key, std::move(entry->second));
    entries_.erase(entry);
    unflushed_.insert(key);
}

void SqlitePreferences::DeleteAll() {
    for (auto& [key, value] : entries_) {
        unflushed_.insert(key);
        stored_.try_emplace(key, std::move(value));
    }
    entries_.clear();
    if (stopped_) return;
    for (const Copy copy : {kNewest, kDayOld}) {
        if (isCopyBlocked_[copy]) continue;
        fs::remove(copies_[copy]);
        copyEntries_[copy].reset();
    }
}

bool SqlitePreferences::Flush() {
    if (stopped_) return false;
    try {
        if (damaged_) SetDatabaseAside();
        if (unflushed_.empty()) return true;
        if (refuseWrites) throw std::runtime_error("the disk refuses to write");
        if (!table_) table_.emplace(file_);
        // Counted in the same transaction, so that the count is never ahead of the saves.
        const auto count = entries_.insert_or_assign(kSaveCount, std::to_string(saves_ + 1)).first;
        unflushed_.insert(kSaveCount);
        try {
            table_->Write(entries_, unflushed_);
        } catch (...) {
            entries_.erase(count);
            throw;
        }
        entries_.erase(count);
    } catch (const std::exception& error) {
        table_.reset();
        // The game saves many times a minute; one line for each outage is enough.
        if (!std::exchange(failing_, true))
            Log::Error(fmt::format("The game cannot be saved to {}: {}", file_.string(), error.what()));
        return false;
    }
    unflushed_.clear();
    stored_.clear();
    mark_.Write(++saves_);
    if (std::exchange(failing_, false)) Log::Info("The game is being saved again");
    return true;
}

void SqlitePreferences::SetDatabaseAside() {
    const fs::path aside = UnusedName(file_, "damaged");
    // The log goes first: left behind, it would be replayed into the new database.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""})
        if (fs::exists(file_.string() + suffix)) fs::rename(file_.string() + suffix, aside.string() + suffix);
    damaged_ = false;
    Log::Warning(fmt::format("The saved game was set aside as {}", aside.string()));
}

void SqlitePreferences::KeepGoodCopy() {
    if (entries_.empty() || stopped_ || isCopyBlocked_[kNewest]) return;
    const fs::path& newest = copies_[kNewest];
    const fs::path& dayOld = copies_[kDayOld];
    bool rotates = false;
    try {
        // Only a copy that holds a whole game may take the day-old one's place: one that is empty or damaged would
        // cost the player the older copy as well.
        rotates = !isCopyBlocked_[kDayOld] && IsMissingOrDayOld(dayOld) && !ReadCopy(kNewest).empty();
    } catch (const std::exception& error) {
        Log::Error(
            fmt::format("No copy of the saved game was kept, for the last one cannot be read: {}", error.what()));
        return;
    }
    if (rotates && isNewestDistrusted_) {
        Log::Warning(fmt::format("The copy {} holds a game that could not be used, so it is replaced and {} is kept",
                                 newest.string(), dayOld.string()));
        rotates = false;
    }

    // The new copy is whole under a name of its own before it takes the newest one's place, and the newest one has a
    // second name before it takes the day-old one's: a step that fails is undone with those before it, which leaves
    // both copies as they were (unless putting the newest one back fails, which leaves it under its second name), and
    // a kill between two steps leaves at most a file that the next copy replaces.
    const fs::path written = newest.string() + ".new";
    const fs::path moving = dayOld.string() + ".new";
    std::vector<Step> steps;
    steps.push_back({[&] { files_->Write(written, SqliteTable::Image(entries_)); }, [&] { files_->Remove(written); }});
    if (rotates) {
        steps.push_back({[&] { files_->Remove(moving); }, nullptr});  // left by a kill
        steps.push_back({[&] { files_->Name(newest, moving); }, [&] { files_->Remove(moving); }});
    }
    const Step::Action putNewestBack = [&] { files_->Rename(moving, newest); };
    steps.push_back({[&] { files_->Rename(written, newest); }, rotates ? putNewestBack : nullptr});
    if (rotates) steps.push_back({[&] { files_->Rename(moving, dayOld); }, nullptr});

    if (const std::optional<Failure> failure = TakeSteps(steps)) {
        if (failure->undoFailed == steps.size() - 2 && rotates) {
            // The copy that the new one replaced is only under its second name now, and stays there.
            copyEntries_[kNewest].reset();
            isNewestDistrusted_ = false;
            Log::Error(
                fmt::format("A copy of the saved game was kept, but not the one before it ({}): that one could not be "
                            "put back ({}), and is left as {}",
                            failure->error, failure->undoError, moving.string()));
        } else {
            Log::Error(fmt::format("No copy of the saved game could be kept, and the copies are as they were: {}",
                                   failure->error));
        }
        return;
    }
    if (rotates) copyEntries_[kDayOld] = std::move(copyEntries_[kNewest]);
    copyEntries_[kNewest].reset();
    isNewestDistrusted_ = false;
}

std::vector<Preferences::CopiedEntry> SqlitePreferences::GetFromGoodCopies(const std::string& key) const {
    std::vector<CopiedEntry> found;
    for (const Copy copy : {kNewest, kDayOld})
        if (auto entry = Find(ReadGoodCopy(copy), key)) found.push_back({std::move(*entry), CopyName(copy)});
    return found;
}

const SqliteTable::Entries& SqlitePreferences::ReadGoodCopy(Copy copy) const {
    try {
        return ReadCopy(copy);
    } catch (const StoreUnavailable& error) {
        // The copy may be whole, and the store may wait for it: neither is written before the next start.
        stopped_ = true;
        throw Unreachable(copies_[copy].parent_path(), error);
    }
}

const SqliteTable::Entries& SqlitePreferences::ReadCopy(Copy copy) const {
    auto& entries = copyEntries_[copy];
    if (entries) return *entries;
    const fs::path& file = copies_[copy];
    if (isCopyBlocked_[copy]) return entries.emplace();
    try {
        entries = Exists(file) ? Retried([&] { return SqliteTable::Read(file); }) : SqliteTable::Entries();
    } catch (const StoreUnavailable&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The copy {} cannot be read: {}", file.string(), error.what()));
        const fs::path aside = UnusedName(file, "damaged");
        // The next copy kept takes its place, and the next start reads it again.
        if (std::error_code stayed; fs::rename(file, aside, stayed), stayed)
            Log::Error(fmt::format("The copy {} could not be set aside as {}: {}", file.string(), aside.string(),
                                   stayed.message()));
        entries.emplace();
    }
    return *entries;
}

}  // namespace platform
