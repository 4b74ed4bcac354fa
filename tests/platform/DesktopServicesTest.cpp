#include <gmock/gmock.h>

#include <future>
#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"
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
    EXPECT_EQ(config.Value("open"), "False");
    config.Activate([] {});
    EXPECT_EQ(config.Value("open"), "True");
    EXPECT_EQ(config.Value("count"), "7");
    EXPECT_EQ(config.Value("factor"), "0.85");
    EXPECT_EQ(config.Value("table"), "{}");
    EXPECT_EQ(log.errors.size(), 4);
}

TEST(EventLog, StaysWithinItsCapacityAndKeepsTheNewestLines) {
    const auto file = Paths::Data() / "reports/log.jsonl";
    const platform::EventLog log(file, 500);
    for (int i = 0; i < 200; ++i) log.Append({{"n", i}, {"text", "not UTF-8: \xff"}});
    EXPECT_LT(file_size(file) + std::filesystem::file_size(file.string() + ".old"), 1200);
    EXPECT_THAT(*ReadFile(file), testing::HasSubstr(R"("n":199)"));
}

TEST(DesktopNotifications, ShowsWhatIsDueWithoutTheFrameLoopAndNothingThatWasCancelled) {
    std::promise<std::string> shown;
    platform::DesktopNotifications notifications([&](const auto& due) { shown.set_value(due.title); });
    notifications.Schedule({.title = "cancelled", .delaySeconds = 3600});
    notifications.CancelAll();
    notifications.Schedule({.title = "due", .delaySeconds = 0});
    EXPECT_EQ(shown.get_future().get(), "due");
}

}  // namespace
