#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Paths.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopLinks.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/EventLog.h"
#include "platform/desktop/FileRemoteConfig.h"
#include "support/LogSpy.h"

namespace {

TEST(FileRemoteConfig, ALaterFileOverridesAndWhateverIsMalformedIsReportedAndLeftOut) {
    LogSpy log;
    const auto folder = Paths::Data();
    WriteFile(folder / "shipped", R"({"open": true, "count": 7, "factor": 2})");
    WriteFile(folder / "override", R"({"count": 1.5, "factor": 0.85, "table": "{broken", "typo": 1})");
    WriteFile(folder / "broken", R"({"open": fal)");
    platform::FileRemoteConfig config({folder / "shipped", folder / "missing", folder / "override", folder / "broken"});
    config.SetDefaults({{"open", false}, {"count", 5}, {"factor", 1.0}, {"table", "{}"}}, [] {});

    config.Fetch([] {});
    // Fetching alone must not change what is read: until Activate runs, the default of false still
    // answers, though the shipped file says true.
    EXPECT_EQ(config.Value("open"), "False");
    config.Activate([] {});
    EXPECT_EQ(config.Value("open"), "True");
    EXPECT_EQ(config.Value("count"), "7");
    EXPECT_EQ(config.Value("factor"), "0.85");
    EXPECT_EQ(config.Value("table"), "{}");
    // The four are a count of 1.5 where a whole number belongs, a table that is not JSON, a key
    // without a default, and a file that does not parse. The missing file is no error.
    EXPECT_EQ(log.errors.size(), 4);
}

TEST(EventLog, StaysWithinItsCapacityAndKeepsTheNewestLines) {
    const auto file = Paths::Data() / "reports/log.jsonl";
    const platform::EventLog log(file, 500);
    // The last byte cannot occur in UTF-8, so each line also shows that such text does not stop
    // the log.
    for (int i = 0; i < 200; ++i) log.Append({{"n", i}, {"text", "not UTF-8: \xff"}});
    // The 200 lines come to about 6000 bytes, far more than both files may hold together. Asking
    // for the size of a missing file throws, so this also proves that an older file was put aside.
    EXPECT_LT(file_size(file) + std::filesystem::file_size(file.string() + ".old"), 1200);
    EXPECT_THAT(*ReadFile(file), testing::HasSubstr(R"("n":199)"));
}

TEST(DesktopDevice, ALocaleThatIsNotUtf8GivesWayToTheNextOneThatIsOrToEnglish) {
    struct Variable {
        const char* name;
        const char* value;
        // Whether the variable must still be set once the unreadable ones have been dropped.
        bool kept;
    };
    struct Case {
        std::vector<Variable> variables;
        const char* language;
    };
    const std::vector<Case> cases = {
        {{{"LC_ALL", "fr_FR.\xff\xfe", false}, {"LANG", "de_DE.UTF-8", true}}, "de_DE"},
        // An overlong form; a surrogate.
        {{{"LC_MESSAGES", "fr_FR.\xc0\xaf", false}, {"LANG", "\xed\xa0\x80", false}}, "en_US"},
        {{{"LANGUAGE", "de\xe9", false}, {"LC_ALL", "ja_JP.UTF-8", true}}, "ja_JP"},
        // Beyond U+10FFFF.
        {{{"LC_ALL", "pt_BR.UTF-8@\xf4\x90\x80\x80", false}}, "en_US"},
        {{{"LANG", "zh_CN.UTF-8", true}, {"LC_TIME", "\xff", false}, {"LANGUAGE", "zh_CN:\xe6\x97\xa5", true}},
         "zh_CN"},
    };
    for (const Case& test : cases) {
        // Clears what the machine running the test has set, and what the case before left behind.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_TIME", "LANG"}) unsetenv(name);
        for (const Variable& variable : test.variables) setenv(variable.name, variable.value, 1);
        platform::DropUnreadableLocale();
        EXPECT_EQ(platform::DesktopDevice().LanguageTag(), test.language) << test.variables.front().value;
        for (const Variable& variable : test.variables)
            EXPECT_EQ(std::getenv(variable.name) != nullptr, variable.kept) << variable.name << " " << variable.value;
    }
}

TEST(DesktopNotifications, ShowsWhatIsDueWithoutTheFrameLoopAndNothingThatWasCancelled) {
    // Declared before the notifications, so it is destroyed after them and the callback cannot
    // reach a promise that is gone.
    std::promise<std::string> shown;
    platform::DesktopNotifications notifications([&](const auto& due) { shown.set_value(due.title); });
    notifications.Schedule({.title = "cancelled", .delaySeconds = 3600});
    notifications.CancelAll();
    notifications.Schedule({.title = "due", .delaySeconds = 0});
    EXPECT_EQ(shown.get_future().get(), "due");
}

TEST(DesktopLinks, FailsWhenTheOpenerIsMissingOrGivesUpAndOnlyTakesWebAndMailAddresses) {
    LogSpy log;
    const auto folder = Paths::Data() / "bin";
    std::filesystem::create_directories(folder);
    // The folder is still empty, so no opener can be found and no real browser is started.
    setenv("PATH", folder.c_str(), 1);
    platform::DesktopLinks links;
    const auto settled = [](const std::shared_ptr<const platform::LinkOpening>& opening) {
        // Waits at most 500 times 10 milliseconds, about 5 seconds, and then returns the state as
        // it is, so an opener that hangs fails the test instead of blocking it.
        for (int i = 0; i < 500 && opening->state == platform::LinkOpening::Opening; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return opening->state.load();
    };
    EXPECT_EQ(settled(links.Open("https://quellan.example/privacy")), platform::LinkOpening::Failed) << "no opener";

    // As the opener does when there is no browser or mail program to hand the address to.
    const auto opener = folder / "xdg-open";
    // The script succeeds for one address and fails for others. It uses only what the shell has
    // built in, as PATH leads nowhere else.
    WriteFile(opener, "#!/bin/sh\n[ \"$1\" = \"mailto:a@b.example\" ]\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    EXPECT_EQ(settled(links.Open("mailto:nobody@b.example")), platform::LinkOpening::Failed);
    EXPECT_EQ(settled(links.Open("mailto:a@b.example")), platform::LinkOpening::Opened);
    EXPECT_EQ(settled(links.Open("/bin/sh")), platform::LinkOpening::Failed);
    EXPECT_EQ(log.errors.size(), 1);
}

}  // namespace
