/*
 * Puts the SQLite store of preferences through kills, damage, full and read-only disks, odd
 * layouts and blocked paths, and checks what it loads afterwards. Store and Stored each open and
 * close a store of their own, so a value that passes between them has been on disk. StoreAndDie
 * leaves the last save in SQLite's write-ahead log, which an orderly close folds into the
 * database. The value under "game" is a short word that tells which source answered: the database,
 * its log, the newest good copy or the day-old one. The tests work in the one folder of
 * Paths::Data, and those that need a known state there clear it and build it again.
 */
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/core/Paths.h"
#include "platform/desktop/SqlitePreferences.h"
#include "support/LogSpy.h"
#include "support/Mutations.h"

namespace {

namespace fs = std::filesystem;
using platform::SqlitePreferences;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

fs::path Database() { return Paths::Data() / "preferences.sqlite3"; }

/// Spans many pages, as a real save does.
std::string Padded(const std::string& text) { return text + std::string(60'000, '.'); }

// The copy is made after the flush, so it holds the value just saved. An ASSERT that fails here
// ends this helper only, and the calling test goes on.
void Store(const std::string& value, bool keepCopy = false) {
    SqlitePreferences store(Paths::Data());
    store.Set("game", Padded(value));
    ASSERT_TRUE(store.Flush());
    if (keepCopy) store.KeepGoodCopy();
}

std::string Stored() {
    // Cuts the padding off at the first full stop, so the words under test must not contain one. A
    // value without padding, such as "late", comes back whole, and a missing key reads as
    // "nothing".
    const std::string value = SqlitePreferences(Paths::Data()).Get("game").value_or("nothing");
    return value.substr(0, value.find('.'));
}

/// Saves in a process that is killed with the store still open.
void StoreAndDie(const std::string& value) {
    if (fork() == 0) {
        SqlitePreferences store(Paths::Data());
        store.Set("game", Padded(value));
        store.Flush();
        // No destructor runs after this signal, so SQLite gets no chance to fold its log into the
        // database and remove it. The child does not get past this line.
        raise(SIGKILL);
    }
    wait(nullptr);
}

/// Runs SQL on a database file, as another program would.
void Execute(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The message stays null when the SQL succeeds, and SQLite accepts null here.
    sqlite3_free(error);
    sqlite3_close(db);
}

/// The rows of the table, and what else the file holds beside it.
std::string Contents(const fs::path& file) {
    sqlite3* db = nullptr;
    // Opened for reading only, so that looking at the file does not change it.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string contents;
    const auto add = [](void* text, int, char** values, char**) {
        *static_cast<std::string*>(text) += std::string(values[0] ? values[0] : "NULL") + ";";
        // Zero tells SQLite to go on with the next row; another value would stop the query.
        return 0;
    };
    sqlite3_exec(db, "SELECT count(*) FROM preferences", add, &contents, nullptr);
    sqlite3_exec(db, "SELECT type || ' ' || name FROM sqlite_master ORDER BY name", add, &contents, nullptr);
    sqlite3_close(db);
    return contents;
}

/// Each thing in the data folder: its kind, and the bytes of each file.
std::map<fs::path, std::pair<fs::file_type, std::string>> Snapshot() {
    std::map<fs::path, std::pair<fs::file_type, std::string>> things;
    for (const fs::directory_entry& thing : fs::directory_iterator(Paths::Data())) {
        // Takes the type of the thing itself and does not follow a link. Only regular files are
        // read, because reading a named pipe would wait for a writer and reading a device such as
        // /dev/zero would not end.
        const fs::file_type type = thing.symlink_status().type();
        things[thing.path()] = {type, type == fs::file_type::regular ? *ReadFile(thing.path()) : ""};
    }
    return things;
}

/// Beyond `bytes`, the system refuses every write to a file, as it does on a full disk.
void LimitFileSize(rlim_t bytes) {
    // By default this signal ends the process at the first write beyond the limit. Ignored, it
    // lets the write fail with an error that the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard one stays unlimited, which is what allows a later
    // call with RLIM_INFINITY to lift the limit again.
    const rlimit limit{bytes, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

/// The superuser ignores permissions, so it gives up the right to while this lives. It stays the owner, which reaches
/// the folder however private the folders above it are.
class ReadOnlyFolder {
public:
    ReadOnlyFolder() {
        for (const fs::path& file : fs::directory_iterator(Paths::Data())) fs::permissions(file, fs::perms{0444});
        fs::permissions(Paths::Data(), fs::perms{0555});
        EXPECT_EQ(syscall(SYS_capget, &header_, kept_.data()), 0);
        auto lowered = kept_;
        // Only the effective set loses the two rights. The permitted set keeps them, and without
        // that the destructor could not take them back. Both are among the first 32 capabilities,
        // so they sit in the first element.
        lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
        EXPECT_EQ(syscall(SYS_capset, &header_, lowered.data()), 0);
    }
    ~ReadOnlyFolder() {
        // The rights come back first, from the set that the constructor read, and the folder and
        // its files can then be written again for the tests that follow.
        EXPECT_EQ(syscall(SYS_capset, &header_, kept_.data()), 0);
        fs::permissions(Paths::Data(), fs::perms{0700});
        for (const fs::path& file : fs::directory_iterator(Paths::Data())) fs::permissions(file, fs::perms{0600});
    }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the interface splits the capabilities over two structures of 32 bits each, so
    // the kernel fills two elements.
    std::array<__user_cap_data_struct, 2> kept_{};
};

TEST(Preferences, KeepsOnlyWhatWasFlushed) {
    // Holds a quote, a zero byte, a byte that is not UTF-8 and some SQL. The length of 30 is given
    // because the string would otherwise end at the zero byte, after four characters.
    const std::string awkward("it's\0\xFF; DROP TABLE preferences", 30);
    {
        // The characters in this folder name have a meaning in a SQLite URI, so a path passed on
        // as one without escaping would lead elsewhere.
        SqlitePreferences store(Paths::Data() / "a ?#% folder");
        store.Set(awkward, awkward);
        store.Set("gone", "x");
        store.Flush();
        store.Delete("gone");
        store.Flush();
        store.Set("unflushed", "x");
        store.Set(awkward, "changed");
        store.Set(awkward, "changed again");
        // GetStored must answer with the last flushed value, although two newer ones have been set
        // since. The block then ends without a flush, and the store opened below must not find
        // those changes either.
        EXPECT_EQ(store.GetStored(awkward), awkward);
        EXPECT_EQ(store.GetStored("unflushed"), std::nullopt);
        EXPECT_EQ(store.GetStored("gone"), std::nullopt);
    }
    const SqlitePreferences store(Paths::Data() / "a ?#% folder");
    EXPECT_EQ(store.Get(awkward), awkward);
    EXPECT_FALSE(store.Has("gone"));
    EXPECT_FALSE(store.Has("unflushed"));
}

TEST(Preferences, AKillAtAnyInstantKeepsEveryFinishedFlushAndNoHalfOfOne) {
    LogSpy log;
    int saved = 0;
    for (int round = 0; round < 60; ++round) {
        int acknowledgements[2];
        ASSERT_EQ(pipe(acknowledgements), 0);
        const pid_t game = fork();
        if (game == 0) {
            SqlitePreferences store(Paths::Data());
            // Making a copy is part of each round, so the early kills can hit that as well as a
            // save.
            store.KeepGoodCopy();
            for (int count = saved + 1;; ++count) {
                store.Set("game", Padded(std::to_string(count)));
                store.Set("twin", Padded(std::to_string(count)));
                // The number goes into the pipe only once its flush has succeeded, so each number
                // the parent reads stands for a save that must not be lost.
                if (!store.Flush() || write(acknowledgements[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        // The delay grows with the square of the round, from nothing to 59 * 59 * 15 microseconds,
        // about 52 milliseconds, so kills fall during the start as well as between and within many
        // saves.
        usleep(round * round * 15);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        // The parent's own writing end has to be closed, or the read below would wait for ever
        // instead of meeting the end of the pipe.
        close(acknowledgements[1]);
        // Starts from the last known save, for a child that was killed before it acknowledged one.
        // The loop then leaves the last number that was sent.
        int finished = saved;
        while (read(acknowledgements[0], &finished, sizeof finished) > 0) {
        }
        close(acknowledgements[0]);

        const SqlitePreferences store(Paths::Data());
        saved = std::stoi(store.Get("game").value_or("0"));
        // The kill may come after a flush but before its number is sent. If 7 was the last one
        // heard of, the store may hold 7 or 8, but not 6 and not 9.
        ASSERT_THAT(saved, testing::AnyOf(finished, finished + 1)) << "round " << round;
        // Both keys are set to the same number before each flush, so a difference would mean that
        // half a flush was kept.
        ASSERT_TRUE(store.Get("game") == store.Get("twin")) << "round " << round;
        ASSERT_EQ(store.OutcomeAtOpen(), platform::StartOutcome()) << "round " << round;
    }
    EXPECT_GT(saved, 0);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST(Preferences, ADamagedDatabaseIsSetAsideAndRestoredFromTheCopy) {
    // The copy and the database hold different words, so the value read later shows which of them
    // served.
    Store("copied", true);
    Store("newer");
    const std::string whole = *ReadFile(Database());
    // The second damage cuts the file in half. The third keeps the first 4096 bytes, so the file
    // still begins as a database, and overwrites all the rest.
    const std::string damages[] = {"not a database, only some text", whole.substr(0, whole.size() / 2),
                                   whole.substr(0, 4096) + std::string(whole.size() - 4096, 'x')};
    int number = 0;
    for (const std::string& damaged : damages) {
        LogSpy log;
        WriteFile(Database(), damaged);
        EXPECT_EQ(Stored(), "copied");
        // Each damaged file is kept byte for byte under the next free number: damaged-1,
        // damaged-2, damaged-3.
        EXPECT_TRUE(ReadFile(fmt::format("{}.damaged-{}", Database().string(), ++number)) == damaged);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot be read")));
        EXPECT_THAT(log.notes, Contains(HasSubstr("restored")));
    }

    LogSpy log;
    // SQLite takes an empty file for a valid, empty database and reports no error, so the store
    // has to notice by other means that the saves are gone.
    WriteFile(Database(), "");
    EXPECT_EQ(Stored(), "copied");

    WriteFile(Database(), damages[0]);
    // With the copy damaged as well there is nothing to restore. The start must still succeed, and
    // the store must take saves again.
    WriteFile(Paths::Data() / "preferences.good.sqlite3", damages[0]);
    EXPECT_EQ(Stored(), "nothing");
    EXPECT_THAT(log.notes, Contains(HasSubstr("defaults")));
    Store("anew");
    EXPECT_EQ(Stored(), "anew");
}

TEST(Preferences, SavesMissingAtTheStartAreToldOnceAndNeitherAKillNorADamagedMarkIsTakenForALoss) {
    using platform::StartLoss;
    using Outcome = platform::StartOutcome;
    const fs::path log = Database().string() + "-wal";
    const fs::path copy = Paths::Data() / "preferences.good.sqlite3";
    const fs::path mark = Paths::Data() / "preferences.mark";
    // Returns a function and does not touch the file yet. The log is made anew for each case, so
    // it must be read when the case is applied and not when the table is built.
    const auto rewrite = [](const fs::path& file, std::function<std::string(std::string)> change) {
        return [=] { WriteFile(file, change(*ReadFile(file))); };
    };
    struct Case {
        const char* damage;
        std::function<void()> apply;
        const char* stored;
        Outcome outcome;
    };
    // "newer" is only in the log, "older" in the database file and "copied" in the good copy, so
    // the expected word names the source that has to answer. An empty Outcome means that no loss
    // is reported.
    const Case cases[] = {
        {"none", [] {}, "newer", Outcome()},
        {"the log deleted", [&] { fs::remove(log); }, "older", Outcome{StartLoss::LatestSaves}},
        {"the log cut to nothing", [&] { WriteFile(log, ""); }, "older", Outcome{StartLoss::LatestSaves}},
        {"the log cut to 100 bytes", rewrite(log, [](std::string bytes) { return bytes.substr(0, 100); }), "older",
         Outcome{StartLoss::LatestSaves}},
        {"a bit of the log's last save flipped",
         rewrite(log,
                 [](std::string bytes) { return bytes.replace(bytes.size() - 100, 1, 1, ~bytes[bytes.size() - 100]); }),
         "older", Outcome{StartLoss::LatestSaves}},
        {"the log replaced by garbage", [&] { WriteFile(log, std::string(9000, '\x5A')); }, "older",
         Outcome{StartLoss::LatestSaves}},
        {"the save cut to nothing",
         [&] {
             // The log goes too, so that nothing of the latest save is left beside the emptied
             // database.
             fs::remove(log);
             WriteFile(Database(), "");
         },
         "copied", Outcome{StartLoss::Restored, platform::SaveCopy::Newest}},
        {"the save and its copy cut to nothing",
         [&] {
             fs::remove(log);
             WriteFile(Database(), "");
             WriteFile(copy, "");
         },
         "nothing", Outcome{StartLoss::Afresh}},
        {"the save and its copy cut to nothing, and the mark gone",
         [&] {
             fs::remove(log);
             fs::remove(mark);
             WriteFile(Database(), "");
             WriteFile(copy, "");
         },
         "nothing", Outcome{StartLoss::Afresh}},
        // A mark that the saves in the store could not have fallen behind in one lost log.
        {"the mark raised far ahead", [&] { platform::SaveMark(mark).Write(5000); }, "newer", Outcome()},
        {"the mark raised to 2^63", [&] { platform::SaveMark(mark).Write(std::uint64_t{1} << 63); }, "newer",
         Outcome()},
        {"the mark raised to the largest number",
         [&] { platform::SaveMark(mark).Write(std::numeric_limits<std::uint64_t>::max()); }, "newer", Outcome()},
        {"the mark replaced by garbage", [&] { WriteFile(mark, std::string(24, 'x')); }, "newer", Outcome()},
        {"a folder in the mark's place",
         [&] {
             fs::remove(mark);
             fs::create_directory(mark);
         },
         "newer", Outcome()},
        {"a pipe in the mark's place",
         [&] {
             fs::remove(mark);
             ASSERT_EQ(mkfifo(mark.c_str(), 0600), 0);
         },
         "newer", Outcome()},
        {"none, but the game deleted everything",
         [] {
             // Here the game empties the store itself, and finding nothing afterwards must not be
             // reported as a loss.
             SqlitePreferences store(Paths::Data());
             store.DeleteAll();
             store.Flush();
         },
         "nothing", Outcome()},
    };
    for (const Case& test : cases) {
        // Clears the folder, so that neither the damage nor the files set aside by one case reach
        // the next.
        for (const fs::path& thing : fs::directory_iterator(Paths::Data())) fs::remove_all(thing);
        Store("copied", true);
        Store("older");
        StoreAndDie("newer");
        ASSERT_TRUE(fs::exists(log)) << "the last save lives only in the log";
        test.apply();

        LogSpy spy;
        {
            // The block closes this store before Stored opens one on the same folder. The outcome
            // is taken here because this is the first start after the damage.
            const SqlitePreferences store(Paths::Data());
            EXPECT_EQ(store.OutcomeAtOpen(), test.outcome) << test.damage;
        }
        EXPECT_EQ(Stored(), test.stored) << test.damage;
        // The text of the case is part of the check: a case that names the mark and expects no
        // loss must leave a note about the mark. The case that loses both saves and the mark
        // expects Afresh, so it is not counted here. Rewording a case can change what is checked.
        const bool isMarkDamaged =
            std::string_view(test.damage).find("mark") != std::string_view::npos && test.outcome == Outcome();
        if (test.outcome != Outcome() || isMarkDamaged) {
            EXPECT_THAT(spy.notes, Contains(HasSubstr(isMarkDamaged ? "mark of the last save" : "sav"))) << test.damage;
        }
        // After one more save and a new start the outcome must be empty again, whatever the damage
        // was.
        Store("after");
        EXPECT_EQ(SqlitePreferences(Paths::Data()).OutcomeAtOpen(), Outcome()) << test.damage << ": told once";
    }
}

TEST(Preferences, TheCopyThatANewOneReplacesIsKeptForADayAndStandsInWhenTheNewestIsDamaged) {
    const fs::path newest = Paths::Data() / "preferences.good.sqlite3";
    const fs::path dayOld = Paths::Data() / "preferences.day-old.sqlite3";
    const auto copies = [] {
        std::vector<std::string> kept;
        // The list comes newest first, which is the order the checks below rely on.
        for (const auto& copy : SqlitePreferences(Paths::Data()).GetFromGoodCopies("game"))
            kept.push_back(copy.value.substr(0, copy.value.find('.')));
        return kept;
    };
    Store("monday", true);
    EXPECT_THAT(copies(), ElementsAre("monday"));
    Store("tuesday", true);
    EXPECT_THAT(copies(), ElementsAre("tuesday", "monday"));
    Store("wednesday", true);
    EXPECT_THAT(copies(), ElementsAre("wednesday", "monday")) << "monday's copy is not a day old yet";

    // Monday's copy is now 25 hours old and may be replaced. Keeping thursday's moves wednesday's
    // into the day-old place, and monday's is gone.
    fs::last_write_time(dayOld, fs::last_write_time(dayOld) - std::chrono::hours(25));
    Store("thursday", true);
    EXPECT_THAT(copies(), ElementsAre("thursday", "wednesday"));

    LogSpy log;
    // The database and the newest copy are both unreadable now, so only the day-old copy can
    // answer.
    WriteFile(Database(), "not a database");
    WriteFile(newest, "not a database either");
    EXPECT_EQ(Stored(), "wednesday");
    EXPECT_THAT(log.errors, Contains(HasSubstr("The copy " + newest.string() + " cannot be read")));
}

/// A disk that refuses the store's file operations on the copies at the calls named, counted from 1, and does the
/// others.
class FailingFiles final : public platform::CopyFiles {
public:
    explicit FailingFiles(std::set<int> failing, int* calls) : failing_(std::move(failing)), calls_(calls) {}

    // Next comes first and throws when this call is to fail, so a refused operation does nothing
    // on the disk. The other three follow the same pattern.
    void Write(const fs::path& file, std::string_view bytes) override { Next(), CopyFiles::Write(file, bytes); }
    void Name(const fs::path& file, const fs::path& second) override { Next(), CopyFiles::Name(file, second); }
    void Rename(const fs::path& from, const fs::path& to) override { Next(), CopyFiles::Rename(from, to); }
    void Remove(const fs::path& file) override { Next(), CopyFiles::Remove(file); }

private:
    void Next() {
        // The call is counted before it is refused, so the total includes the failed ones. An
        // empty set refuses nothing and only counts.
        if (failing_.contains(++*calls_)) throw std::runtime_error("the disk refuses");
    }
    std::set<int> failing_;
    // Points to a number owned by the test, as the store takes this object over and the test reads
    // the total after the store is gone.
    int* calls_;
};

std::vector<std::string> Copies() {
    std::vector<std::string> kept;
    for (const auto& copy : SqlitePreferences(Paths::Data()).GetFromGoodCopies("game"))
        kept.push_back(copy.value.substr(0, copy.value.find('.')));
    return kept;
}

/// Two copies, the day-old one old enough to be replaced, and the store saved since the newest.
void MondayTuesdayThenWednesday() {
    fs::remove_all(Paths::Data());
    Store("monday", true);
    Store("tuesday", true);
    const fs::path dayOld = Paths::Data() / "preferences.day-old.sqlite3";
    // Makes the day-old copy 25 hours old, so that the next copy kept pushes monday's out and puts
    // tuesday's in its place.
    fs::last_write_time(dayOld, fs::last_write_time(dayOld) - std::chrono::hours(25));
    Store("wednesday");
}

TEST(Preferences, ACopyThatFailsAtAnyStepLeavesBothCopiesAsTheyWere) {
    const fs::path dayOld = Paths::Data() / "preferences.day-old.sqlite3";
    bool hasFailed = true;
    int step = 1;
    for (; hasFailed; ++step) {
        MondayTuesdayThenWednesday();
        // A snapshot holds no times, so this one is kept apart. It decides when the copy may be
        // replaced and has to survive a failed attempt.
        const auto dayOldTime = fs::last_write_time(dayOld);
        const auto before = Snapshot();
        LogSpy log;
        int calls = 0;
        SqlitePreferences(Paths::Data(), std::make_unique<FailingFiles>(std::set{step}, &calls)).KeepGoodCopy();
        // If at least that many operations were made, the one at this step was refused. If keeping
        // a copy took 4 operations, steps 1 to 4 would fail, step 5 would go through, and the loop
        // would end.
        hasFailed = calls >= step;
        if (hasFailed) {
            EXPECT_TRUE(Snapshot() == before) << "step " << step;
            EXPECT_EQ(fs::last_write_time(dayOld), dayOldTime) << "step " << step;
            EXPECT_THAT(log.errors, ElementsAre(HasSubstr("the copies are as they were"))) << "step " << step;
            SqlitePreferences(Paths::Data()).KeepGoodCopy();  // as the next start would
        } else {
            EXPECT_THAT(log.errors, IsEmpty());
        }
        EXPECT_THAT(Copies(), ElementsAre("wednesday", "tuesday")) << "step " << step;
    }
    EXPECT_GE(step, 5) << "a write, a second name and two renames at least";

    // The last step fails, and so does putting the newest copy back: the new one stands, and the one it replaced is
    // kept under its second name, and said to be.
    MondayTuesdayThenWednesday();
    LogSpy log;
    int calls = 0;
    {
        SqlitePreferences counted(Paths::Data(), std::make_unique<FailingFiles>(std::set<int>{}, &calls));
        counted.KeepGoodCopy();
    }
    // The run that refuses nothing gives the number of the last operation. The state is then built
    // again, so that the next run makes the same calls up to that number.
    const int last = calls;
    MondayTuesdayThenWednesday();
    calls = 0;
    // The first number refuses the last step of keeping the copy, the second refuses the operation
    // right after it, which is the attempt to undo.
    SqlitePreferences(Paths::Data(), std::make_unique<FailingFiles>(std::set{last, last + 1}, &calls)).KeepGoodCopy();
    const fs::path secondName = dayOld.string() + ".new";
    EXPECT_THAT(log.errors,
                ElementsAre(testing::AllOf(HasSubstr("could not be put back"), HasSubstr(secondName.string()))));
    EXPECT_EQ(platform::SqliteTable::Read(secondName).at("game").substr(0, 7), "tuesday");
    EXPECT_THAT(Copies(), ElementsAre("wednesday", "monday"));
    EXPECT_THAT(Snapshot(), testing::Not(Contains(testing::Key(Paths::Data() / "preferences.good.sqlite3.new"))));
}

/// A copy that was emptied or damaged since it was kept holds no game, and must not take the place of one that does.
TEST(Preferences, ACopyThatHoldsNoWholeGameIsNeverKeptOverAnOlderOne) {
    const fs::path newest = Paths::Data() / "preferences.good.sqlite3";
    const std::pair<const char*, std::function<void(SqlitePreferences&)>> damages[] = {
        {"cut to nothing", [&](SqlitePreferences&) { WriteFile(newest, ""); }},
        {"cut in half",
         [&](SqlitePreferences&) { WriteFile(newest, ReadFile(newest)->substr(0, ReadFile(newest)->size() / 2)); }},
        {"not a database", [&](SqlitePreferences&) { WriteFile(newest, "not a database"); }},
        {"a game that the game found it cannot use", [](SqlitePreferences& store) { store.DistrustNewestCopy(); }},
    };
    for (const auto& [damage, apply] : damages) {
        MondayTuesdayThenWednesday();
        LogSpy log;
        {
            // The damage is done while the store is open, between its start and the keeping of the
            // copy, so a check made at the start alone would miss it.
            SqlitePreferences store(Paths::Data());
            apply(store);
            store.KeepGoodCopy();
        }
        // Monday's copy is old enough to be replaced, but tuesday's is no longer fit to take its
        // place. So wednesday's replaces tuesday's and monday's stays.
        EXPECT_THAT(Copies(), ElementsAre("wednesday", "monday")) << damage;
    }

    // Once it has been replaced, the newest copy takes the day-old one's place as before.
    const fs::path dayOld = Paths::Data() / "preferences.day-old.sqlite3";
    fs::last_write_time(dayOld, fs::last_write_time(dayOld) - std::chrono::hours(25));
    {
        SqlitePreferences store(Paths::Data());
        // The distrust must end with the copy it was meant for. The first copy kept replaces the
        // distrusted one, and the second must again move wednesday's into the day-old place.
        store.DistrustNewestCopy();
        store.KeepGoodCopy();
        store.Set("game", Padded("thursday"));
        store.Flush();
        store.KeepGoodCopy();
    }
    EXPECT_THAT(Copies(), ElementsAre("thursday", "wednesday"));
}

TEST(Preferences, AnyMutatedDatabaseOpensAndTakesSavesAgain) {
    LogSpy log;
    {
        SqlitePreferences store(Paths::Data());
        // Gives a hundred rows with values from 0 to 99 bytes long, the first of them empty.
        for (int i = 0; i < 100; ++i) store.Set(std::to_string(i), std::string(i, 'v'));
        store.Flush();
    }
    std::string whole = *ReadFile(Database());
    // The damaged file need not give its old values back. It must only open, take a new save and
    // return it at the next start.
    const auto check = [](const std::string& bytes) {
        WriteFile(Database(), bytes);
        Store("after");
        ASSERT_EQ(Stored(), "after");
    };
    ForEachMutation(whole, 100, check);
    constexpr int kHeaderBytes = 108;
    // Tries each of the first 108 bytes by itself. SQLite keeps the header of the database in the
    // first 100 bytes of the file.
    for (int i = 0; i < kHeaderBytes; ++i) check(std::string(whole).replace(i, 1, "\x7F"));
}

TEST(Preferences, AFullDiskIsLoggedOnceLeavesTheOldSaveWholeAndIsTriedAgain) {
    StoreAndDie("old");
    // With no room every write fails. With 40,000 bytes a save of 90,000 can begin but not finish,
    // so a half-written one must not count.
    for (const rlim_t room : {0, 40'000}) {
        LogSpy log;
        LimitFileSize(room);
        {
            SqlitePreferences store(Paths::Data());
            EXPECT_TRUE(store.Get("game") == Padded("old"));
            store.Set("game", std::string(90'000, 'n'));
            EXPECT_FALSE(store.Flush());
            // The second attempt fails like the first, but the log may hold only one error for
            // both.
            EXPECT_FALSE(store.Flush());
        }
        // Lifted only after the store has been closed, so closing on a full disk is covered too.
        LimitFileSize(RLIM_INFINITY);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot be saved")));
        EXPECT_EQ(Stored(), "old");
    }
    {
        LogSpy log;
        SqlitePreferences store(Paths::Data());
        // This store was opened while there was room. The failed flush must keep the value
        // waiting, as the next one has to save it without another Set.
        LimitFileSize(0);
        store.Set("game", "late");
        store.Flush();
        LimitFileSize(RLIM_INFINITY);
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(Stored(), "late");
}

TEST(Preferences, AReadOnlyDiskStillLoadsAndIsLeftWhole) {
    for (const bool killed : {false, true}) {
        const std::string value = killed ? "in the log" : "in the file";
        // A killed store leaves its value in the log, so it has to be read from there even though
        // nothing may be written. An orderly one leaves it in the database file.
        killed ? StoreAndDie(value) : Store(value);
        LogSpy log;
        {
            const ReadOnlyFolder readOnly;
            // Declared after the read-only guard, so it is destroyed first and also closes while
            // the folder is read-only.
            SqlitePreferences store(Paths::Data());
            EXPECT_TRUE(store.Get("game") == Padded(value));
            store.Set("game", "new");
            EXPECT_FALSE(store.Flush());
        }
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot be saved")));
        EXPECT_EQ(Stored(), value);
    }
}

TEST(Preferences, AStoreLaidOutOtherwiseIsSetAsideAndMadeAnewFromWhatItHolds) {
    const std::string value = Padded("old");
    const std::string row = fmt::format("('game', '{}')", value);
    // Each layout holds the old value but departs from the store's own table: an extra column that
    // must be filled, a view, a trigger that refuses inserts, columns in another order, no primary
    // key, and a limit on the length of a value. In the last one the check is switched off for the
    // insert, since the padded value is far longer than 99.
    const std::string layouts[] = {
        "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL, extra TEXT NOT NULL);"
        "INSERT INTO preferences VALUES('game', '" +
            value + "', '')",
        "CREATE TABLE kept(key TEXT, value TEXT); CREATE VIEW preferences AS SELECT key, value FROM kept;"
        "INSERT INTO kept VALUES" +
            row,
        "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL); INSERT INTO preferences VALUES" +
            row + "; CREATE TRIGGER frozen BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'frozen'); END",
        "CREATE TABLE preferences(value TEXT NOT NULL, key TEXT PRIMARY KEY NOT NULL);"
        "INSERT INTO preferences(key, value) VALUES" +
            row,
        "CREATE TABLE preferences(key TEXT, value TEXT); INSERT INTO preferences VALUES" + row,
        "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL CHECK(length(value) < 99));"
        "PRAGMA ignore_check_constraints = 1; INSERT INTO preferences VALUES" +
            row,
    };
    Store("fresh");
    // What the file of a fresh store contains is the yardstick for each rebuilt one.
    const std::string ownContents = Contents(Database());
    int number = 0;
    for (const std::string& layout : layouts) {
        LogSpy log;
        fs::remove(Database());
        Execute(Database(), layout);
        const std::string odd = *ReadFile(Database());
        // The first start finds the value from the odd layout and saves 1, the second finds 1 and
        // saves 2, the third finds 2 and saves 3. So the rebuilt file is used again and not only
        // made.
        for (int save = 0; save < 3; ++save) {
            SqlitePreferences store(Paths::Data());
            EXPECT_TRUE(store.Get("game") == (save == 0 ? value : Padded(std::to_string(save)))) << layout;
            store.Set("game", Padded(std::to_string(save + 1)));
            EXPECT_TRUE(store.Flush()) << layout;
        }
        EXPECT_EQ(Stored(), "3") << layout;
        EXPECT_EQ(Contents(Database()), ownContents) << layout;
        EXPECT_TRUE(ReadFile(fmt::format("{}.damaged-{}", Database().string(), ++number)) == odd) << layout;
        EXPECT_THAT(log.errors, IsEmpty()) << layout;
        EXPECT_THAT(log.notes, Contains(HasSubstr("made anew"))) << layout;
    }
}

using Make = void (*)(const fs::path&);

/// What may stand where a save or a copy belongs, and is not a file.
const std::pair<const char*, Make> kNotFiles[] = {
    {"a named pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
    {"a socket",
     [](const fs::path& at) {
         // An address holds little more than a hundred bytes, so the socket is bound by a short name.
         const fs::path here = fs::current_path();
         // The current folder belongs to the whole process, so it is put back after the bind.
         fs::current_path(at.parent_path());
         sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
         // Copies one byte less than fits. The structure was filled with zeros, so the name always
         // ends with one.
         std::strncpy(address.sun_path, at.filename().c_str(), sizeof address.sun_path - 1);
         const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
         ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
         fs::current_path(here);
     }},
    {"a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
    {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
};

/// Runs `start` in a process of its own, which a start that waits for ever cannot hold up: what it wrote, or nothing
/// when it failed or waited.
std::optional<std::string> InAProcess(const std::function<std::string()>& start) {
    int said[2];
    EXPECT_EQ(pipe(said), 0);
    if (fork() == 0) {
        // Unless it is handled, the alarm ends the child after 10 seconds. It then counts as
        // killed and not as exited, and the caller gets nothing.
        alarm(10);
        try {
            // Checks and logs made in the child do not reach the parent, so all that the test
            // wants to know must be in this text.
            const std::string text = start();
            if (write(said[1], text.data(), text.size()) < 0) _exit(1);
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    close(said[1]);
    int status = 0;
    // The parent reads only after the child has ended, so the text must fit into the pipe's
    // buffer. At most 4000 bytes of it are taken.
    wait(&status);
    std::string text(4000, '\0');
    // A failed read returns -1, which must not be taken for a size.
    text.resize(std::max<ssize_t>(0, read(said[0], text.data(), text.size())));
    close(said[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? std::optional(text) : std::nullopt;
}

TEST(Preferences, SomethingOtherThanAFileWhereTheSaveBelongsStopsTheStartAndChangesNothing) {
    const auto nameOf = [](const std::string& place) { return Paths::Data() / place; };
    // It may lead to a disk that is not there just now.
    std::vector<std::pair<const char*, Make>> notFiles(std::begin(kNotFiles), std::end(kNotFiles));
    notFiles.emplace_back("a link to nowhere",
                          [](const fs::path& at) { fs::create_symlink(at.string() + ".gone", at); });
    for (const std::string place : {"preferences.sqlite3", "preferences.sqlite3-wal", "preferences.sqlite3-shm"}) {
        for (const auto& [kind, make] : notFiles) {
            fs::remove_all(Paths::Data());
            Store("kept", true);
            // A store that was closed in order has no log or index file, and removing a path that
            // does not exist is no error. For the database itself this takes the real file away.
            fs::remove(nameOf(place));
            make(nameOf(place));
            const auto before = Snapshot();

            const auto said = InAProcess([] {
                try {
                    const SqlitePreferences store(Paths::Data());
                } catch (const std::exception& error) {
                    return std::string(error.what());
                }
                // Reached only when the store opened after all. InAProcess turns the exception
                // into an empty result, which the assertion below reports.
                throw std::runtime_error("the start went on");
            });
            ASSERT_TRUE(said.has_value()) << place << " as " << kind;
            EXPECT_THAT(*said, HasSubstr(nameOf(place).string() + " is " + kind)) << place;

            EXPECT_TRUE(Snapshot() == before) << place << " as " << kind;
            fs::remove(nameOf(place));
            // With the obstacle gone the game must come back: from the good copy where the
            // database was taken away, otherwise from the database itself.
            EXPECT_EQ(Stored(), "kept") << place << " as " << kind;
        }
    }
}

TEST(Preferences, SomethingOtherThanAFileWhereACopyBelongsIsLeftAloneAndTheOtherCopyServes) {
    const fs::path newest = Paths::Data() / "preferences.good.sqlite3";
    const fs::path dayOld = Paths::Data() / "preferences.day-old.sqlite3";
    for (const fs::path& place : {newest, dayOld, fs::path(newest.string() + "-wal")}) {
        for (const auto& [kind, make] : kNotFiles) {
            fs::remove_all(Paths::Data());
            Store("monday", true);
            Store("tuesday", true);
            fs::last_write_time(dayOld, fs::last_write_time(dayOld) - std::chrono::hours(25));
            // Where the place is one of the two copies, that copy is lost with this. For the log
            // of the newest copy there is nothing to remove, and the copy stays.
            fs::remove(place);
            make(place);
            const fs::file_type type = fs::symlink_status(place).type();

            // The save is damaged, so the start needs a copy; then it keeps one.
            WriteFile(Database(), "not a database");
            const auto said = InAProcess([] {
                LogSpy log;
                SqlitePreferences store(Paths::Data());
                std::string text = store.Get("game").value_or("nothing").substr(0, 7) + "\n";
                store.Set("game", Padded("wednesday"));
                store.Flush();
                store.KeepGoodCopy();
                for (const std::string& note : log.notes) text += note + "\n";
                return text;
            });
            const std::string what = place.filename().string() + " as " + kind;
            ASSERT_TRUE(said) << what;
            // Tuesday's is the newest copy and answers when the day-old place is blocked. It does
            // not answer when something stands in the place of its log, even though its own file
            // is whole, so monday's has to serve.
            EXPECT_THAT(*said, StartsWith(place == dayOld ? "tuesday" : "monday")) << what;
            EXPECT_THAT(*said, HasSubstr(place.string() + " is " + kind + ", where the game keeps a copy")) << what;
            EXPECT_EQ(fs::symlink_status(place).type(), type) << what;

            fs::remove(place);
            const SqlitePreferences store(Paths::Data());
            std::vector<std::string> kept;
            // Seven characters are kept, so wednesday reads "wednesd" and monday takes one full
            // stop of the padding with it.
            for (const auto& copy : store.GetFromGoodCopies("game")) kept.push_back(copy.value.substr(0, 7));
            // Where the newest copy is blocked none is kept, and the day-old one is left as it was.
            if (place == dayOld)
                EXPECT_THAT(kept, ElementsAre("wednesd")) << what;
            else if (place == newest)
                EXPECT_THAT(kept, ElementsAre("monday.")) << what;
            else
                EXPECT_THAT(kept, ElementsAre("tuesday", "monday.")) << what;
        }
    }
}

TEST(Preferences, ASecondGameOnTheSameFolderIsRefused) {
    const SqlitePreferences first(Paths::Data());
    if (fork() == 0) {
        try {
            const SqlitePreferences second(Paths::Data());
        } catch (const std::exception& refusal) {
            // The comparison gives 0, the status for success, when the message says that the game
            // is already running, and 1 for another message. _exit also leaves the first store,
            // which the child inherited, without running its destructor.
            _exit(std::string_view(refusal.what()).find("already running") == std::string_view::npos);
        }
        // Reached when the second store opened without being refused, which fails the test.
        _exit(1);
    }
    int status = 0;
    wait(&status);
    EXPECT_EQ(status, 0);
}

}  // namespace
