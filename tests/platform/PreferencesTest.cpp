#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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

fs::path Database() { return Paths::Data() / "preferences.sqlite3"; }

/// Spans many pages, as a real save does.
std::string Padded(const std::string& text) { return text + std::string(60'000, '.'); }

void Store(const std::string& value, bool keepCopy = false) {
    SqlitePreferences store(Paths::Data());
    store.Set("game", Padded(value));
    ASSERT_TRUE(store.Flush());
    if (keepCopy) store.KeepGoodCopy();
}

std::string Stored() {
    const std::string value = SqlitePreferences(Paths::Data()).Get("game").value_or("nothing");
    return value.substr(0, value.find('.'));
}

/// Saves in a process that is killed with the store still open.
void StoreAndDie(const std::string& value) {
    if (fork() == 0) {
        SqlitePreferences store(Paths::Data());
        store.Set("game", Padded(value));
        store.Flush();
        raise(SIGKILL);
    }
    wait(nullptr);
}

/// Beyond `bytes`, the system refuses every write to a file, as it does on a full disk.
void LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

/// The superuser ignores permissions, so it stands down while this lives.
class ReadOnlyFolder {
public:
    ReadOnlyFolder() {
        for (const fs::path& file : fs::directory_iterator(Paths::Data())) fs::permissions(file, fs::perms{0444});
        fs::permissions(Paths::Data(), fs::perms{0555});
        constexpr uid_t kNobody = 65534;
        EXPECT_TRUE(getuid() != 0 || seteuid(kNobody) == 0);
    }
    ~ReadOnlyFolder() {
        EXPECT_EQ(seteuid(getuid()), 0);
        fs::permissions(Paths::Data(), fs::perms{0700});
        for (const fs::path& file : fs::directory_iterator(Paths::Data())) fs::permissions(file, fs::perms{0600});
    }
};

TEST(Preferences, KeepsOnlyWhatWasFlushed) {
    const std::string awkward("it's\0\xFF; DROP TABLE preferences", 30);
    {
        SqlitePreferences store(Paths::Data() / "a ?#% folder");
        store.Set(awkward, awkward);
        store.Set("gone", "x");
        store.Flush();
        store.Delete("gone");
        store.Flush();
        store.Set("unflushed", "x");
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
            store.KeepGoodCopy();
            for (int count = saved + 1;; ++count) {
                store.Set("game", Padded(std::to_string(count)));
                store.Set("twin", Padded(std::to_string(count)));
                if (!store.Flush() || write(acknowledgements[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        usleep(round * round * 15);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        close(acknowledgements[1]);
        int finished = saved;
        while (read(acknowledgements[0], &finished, sizeof finished) > 0) {
        }
        close(acknowledgements[0]);

        const SqlitePreferences store(Paths::Data());
        saved = std::stoi(store.Get("game").value_or("0"));
        ASSERT_THAT(saved, testing::AnyOf(finished, finished + 1)) << "round " << round;
        ASSERT_TRUE(store.Get("game") == store.Get("twin")) << "round " << round;
    }
    EXPECT_GT(saved, 0);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST(Preferences, ADamagedDatabaseIsSetAsideAndRestoredFromTheCopy) {
    Store("copied", true);
    Store("newer");
    const std::string whole = *ReadFile(Database());
    const std::string damages[] = {"not a database, only some text", whole.substr(0, whole.size() / 2),
                                   whole.substr(0, 4096) + std::string(whole.size() - 4096, 'x')};
    int number = 0;
    for (const std::string& damaged : damages) {
        LogSpy log;
        WriteFile(Database(), damaged);
        EXPECT_EQ(Stored(), "copied");
        EXPECT_TRUE(ReadFile(fmt::format("{}.damaged-{}", Database().string(), ++number)) == damaged);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot be read")));
        EXPECT_THAT(log.notes, Contains(HasSubstr("restored")));
    }

    LogSpy log;
    WriteFile(Database(), "");
    EXPECT_EQ(Stored(), "copied");

    WriteFile(Database(), damages[0]);
    WriteFile(Paths::Data() / "preferences.good.sqlite3", damages[0]);
    EXPECT_EQ(Stored(), "nothing");
    EXPECT_THAT(log.notes, Contains(HasSubstr("defaults")));
    Store("anew");
    EXPECT_EQ(Stored(), "anew");
}

TEST(Preferences, TheCopyThatANewOneReplacesIsKeptForADayAndStandsInWhenTheNewestIsDamaged) {
    const fs::path newest = Paths::Data() / "preferences.good.sqlite3";
    const fs::path dayOld = Paths::Data() / "preferences.day-old.sqlite3";
    const auto copies = [] {
        std::vector<std::string> kept;
        for (const std::string& copy : SqlitePreferences(Paths::Data()).GetFromGoodCopies("game"))
            kept.push_back(copy.substr(0, copy.find('.')));
        return kept;
    };
    Store("monday", true);
    EXPECT_THAT(copies(), ElementsAre("monday"));
    Store("tuesday", true);
    EXPECT_THAT(copies(), ElementsAre("tuesday", "monday"));
    Store("wednesday", true);
    EXPECT_THAT(copies(), ElementsAre("wednesday", "monday")) << "monday's copy is not a day old yet";

    fs::last_write_time(dayOld, fs::last_write_time(dayOld) - std::chrono::hours(25));
    Store("thursday", true);
    EXPECT_THAT(copies(), ElementsAre("thursday", "wednesday"));

    LogSpy log;
    WriteFile(Database(), "not a database");
    WriteFile(newest, "not a database either");
    EXPECT_EQ(Stored(), "wednesday");
    EXPECT_THAT(log.errors, Contains(HasSubstr("The copy " + newest.string() + " cannot be read")));
}

TEST(Preferences, AnyMutatedDatabaseOpensAndTakesSavesAgain) {
    LogSpy log;
    {
        SqlitePreferences store(Paths::Data());
        for (int i = 0; i < 100; ++i) store.Set(std::to_string(i), std::string(i, 'v'));
        store.Flush();
    }
    std::string whole = *ReadFile(Database());
    const auto check = [](const std::string& bytes) {
        WriteFile(Database(), bytes);
        Store("after");
        ASSERT_EQ(Stored(), "after");
    };
    ForEachMutation(whole, 100, check);
    constexpr int kHeaderBytes = 108;
    for (int i = 0; i < kHeaderBytes; ++i) check(std::string(whole).replace(i, 1, "\x7F"));
}

TEST(Preferences, AFullDiskIsLoggedOnceLeavesTheOldSaveWholeAndIsTriedAgain) {
    StoreAndDie("old");
    for (const rlim_t room : {0, 40'000}) {
        LogSpy log;
        LimitFileSize(room);
        {
            SqlitePreferences store(Paths::Data());
            EXPECT_TRUE(store.Get("game") == Padded("old"));
            store.Set("game", std::string(90'000, 'n'));
            EXPECT_FALSE(store.Flush());
            EXPECT_FALSE(store.Flush());
        }
        LimitFileSize(RLIM_INFINITY);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot be saved")));
        EXPECT_EQ(Stored(), "old");
    }
    {
        LogSpy log;
        SqlitePreferences store(Paths::Data());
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
        killed ? StoreAndDie(value) : Store(value);
        LogSpy log;
        {
            const ReadOnlyFolder readOnly;
            SqlitePreferences store(Paths::Data());
            EXPECT_TRUE(store.Get("game") == Padded(value));
            store.Set("game", "new");
            EXPECT_FALSE(store.Flush());
        }
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot be saved")));
        EXPECT_EQ(Stored(), value);
    }
}

TEST(Preferences, ASecondGameOnTheSameFolderIsRefused) {
    const SqlitePreferences first(Paths::Data());
    if (fork() == 0) {
        try {
            const SqlitePreferences second(Paths::Data());
        } catch (const std::exception& refusal) {
            _exit(std::string_view(refusal.what()).find("already running") == std::string_view::npos);
        }
        _exit(1);
    }
    int status = 0;
    wait(&status);
    EXPECT_EQ(status, 0);
}

}  // namespace
