// The main of every test program. The game keeps its services in statics, so each test gets a
// process of its own, with an empty data folder and a calendar that moves only with the frames.

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Paths.h"
#include "support/Frames.h"

namespace {

/// Notes which tests the filter selects, and stops them from running.
class TestLister : public testing::EmptyTestEventListener {
public:
    explicit TestLister(int pipe) : pipe_(pipe) {}

    void OnTestProgramStart(const testing::UnitTest& tests) override {
        for (int s = 0; s < tests.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *tests.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                if (suite.GetTestInfo(t)->should_run())
                    dprintf(pipe_, "%s.%s\n", suite.name(), suite.GetTestInfo(t)->name());
            }
        }
        _exit(0);
    }

private:
    int pipe_;
};

std::vector<std::string> SelectedTests() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    if (fork() == 0) {
        testing::UnitTest::GetInstance()->listeners().Append(new TestLister(ends[1]));
        _exit(RUN_ALL_TESTS());
    }
    close(ends[1]);
    std::vector<std::string> names(1);
    for (char c = 0; read(ends[0], &c, 1) == 1;) {
        if (c == '\n') {
            names.emplace_back();
        } else {
            names.back() += c;
        }
    }
    names.pop_back();
    close(ends[0]);
    wait(nullptr);
    return names;
}

bool PassesAlone(const std::string& name) {
    std::string folder = std::filesystem::temp_directory_path() / "quellan-test-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
    std::fflush(nullptr);
    if (fork() == 0) {
        Paths::SetData(folder);
        Clock::SimulateCalendar(kTestStartDate);
        GTEST_FLAG_SET(filter, name);
        std::exit(RUN_ALL_TESTS());
    }
    int status = 0;
    wait(&status);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (WIFSIGNALED(status)) fmt::print("[  FAILED  ] {} died of signal {}\n", name, WTERMSIG(status));
    return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Read when the printer is chosen, which is during initialisation.
    GTEST_FLAG_SET(brief, true);
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    int passed = 0;
    int failed = 0;
    for (const std::string& name : SelectedTests()) ++(PassesAlone(name) ? passed : failed);
    fmt::print("{} passed, {} failed\n", passed, failed);
    return failed == 0 && passed > 0 ? 0 : 1;
}
