/*
 * Tests the engine's base: callbacks, coroutines, the main loop, enums, dates, save paths and
 * rotations. Counter supplies methods to bind and a routine to cut short, while Stumble and
 * Journey fail on purpose to show where exceptions go. The time scale is global, so tests that
 * stop the clock set it again before they count on game time.
 */
#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Enum.h"
#include "engine/core/Paths.h"
#include "engine/core/Routine.h"
#include "support/Frames.h"
#include "support/LogSpy.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

QUELLAN_ENUM(Fruit, None = -1, Apple, BloodOrange = 7, Cherry);

struct Counter : Object {
    void One() { ++total; }
    void Add(int amount) { total += amount; }

    Routine Tick(int* ticks) {
        for (;; ++*ticks) co_await Seconds(1);
    }

    int total = 0;
};

Routine Stumble() {
    co_await RealSeconds(0.5f);
    throw std::runtime_error("tripped");
}

// The first Stumble is caught and the last is not, so one run shows both a failure handled by the
// awaiting routine and one that ends it and is logged.
Routine Journey(std::vector<std::string>* diary) {
    diary->push_back("set out");
    try {
        co_await Stumble();
    } catch (const std::exception& failure) {
        diary->push_back(failure.what());
    }
    co_await NextFixedStep();
    diary->push_back("arrived");
    co_await Stumble();
}

TEST(Callback, BindingsEqualByMethodAndObjectButClosuresOnlyTheirCopies) {
    Counter a, b;
    const Callback<int> bound = Bind(&a, &Counter::Add);
    EXPECT_EQ(bound, Callback<int>(Bind(&a, &Counter::Add)));
    EXPECT_NE(bound, Callback<int>(Bind(&b, &Counter::Add)));
    EXPECT_NE(bound, Callback<int>(Bind(&a, &Counter::One)));

    // Each call builds a separate closure. Two of them differ even with the same body and owner,
    // whereas a copy equals its source.
    const auto make = [&] { return Action(Closure(&a, [&] { a.One(); })); };
    const Action closure = make();
    EXPECT_EQ(closure, Action(closure));
    EXPECT_NE(closure, make());
}

TEST(Callback, KeepsItsOwnerForTheCallAndIsSkippedAfterwards) {
    auto owner = std::make_shared<Counter>();
    const Ref<Counter> handle = owner.get();
    int calls = 0;
    Action callback = Closure(owner.get(), [&] {
        // The callback drops its owner and clears itself while running. The handle still works
        // because the call keeps the owner alive; once it returns the owner is gone, so the copy
        // is skipped and `calls` stays 1.
        owner.reset();
        callback = nullptr;
        handle->One();
        ++calls;
    });
    const Action copy = callback;
    callback();
    copy();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->One(), std::logic_error);
}

TEST(Routine, AwaitsOthersAndOnlyRealTimeRunsWhileTheGameClockStands) {
    const LogSpy log;
    std::vector<std::string> diary;
    Clock::SetTimeScale(0);
    const RoutineHandle journey = Routine::Start(Journey(&diary));
    EXPECT_THAT(diary, ElementsAre("set out"));
    RunSeconds(2);
    // Real seconds pass at scale 0, but no fixed step comes, so Journey waits there until the
    // scale is 1.
    EXPECT_THAT(diary, ElementsAre("set out", "tripped"));
    Clock::SetTimeScale(1);
    RunSeconds(1);
    EXPECT_EQ(diary.back(), "arrived");
    EXPECT_FALSE(journey.IsRunning());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("tripped")));
}

TEST(Routine, EndsWithTheObjectWhoseMethodItIs) {
    int ticks = 0;
    auto counter = std::make_shared<Counter>();
    Routine::Start(counter->Tick(&ticks));
    RunSeconds(2.5f);
    counter.reset();
    RunSeconds(2);
    // Ticks fall at 1 and 2 seconds; the owner goes at 2.5, and the two seconds after that add
    // none.
    EXPECT_EQ(ticks, 2);
}

TEST(Loop, FixedStepsFollowTheTimeScaleAndAStallIsCapped) {
    // Static because the system is not removed here, so the counter must stay valid after the test
    // returns.
    static int steps = 0;
    Loop::AddSystem(Phase::FixedStep, [] { ++steps; });
    Clock::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_EQ(steps, 0);
    Clock::SetTimeScale(4);
    RunSeconds(1);
    // 50 steps to a game second, times 4, make 200. The hour-long stall below is cut to 50 steps
    // instead of being made up in full.
    EXPECT_NEAR(steps, 200, 1);
    steps = 0;
    Loop::Step(3600);
    EXPECT_NEAR(steps, 50, 1);
    EXPECT_EQ(Clock::Now().Hour(), 10);
}

TEST(Enum, NamesFollowExplicitValues) {
    EXPECT_EQ(EnumName(Fruit::Apple), "Apple");
    // Cherry follows BloodOrange's 7. A value without a name, such as 3, is written as its number.
    EXPECT_EQ(EnumName(static_cast<Fruit>(8)), "Cherry");
    EXPECT_EQ(EnumName(static_cast<Fruit>(3)), "3");
    EXPECT_EQ(ParseEnum<Fruit>("None"), Fruit::None);
    EXPECT_EQ(ParseEnum<Fruit>("blood-orange"), std::nullopt);
}

TEST(DateTime, ReadsRealDatesOnly) {
    EXPECT_EQ(DateTime::Parse("2024/2/29 7:05:09")->ToString(), "2024-02-29 07:05:09");
    EXPECT_EQ(DateTime::Parse("2026-12-31")->AddDays(1.5).ToString(), "2027-01-01 12:00:00");
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    for (const char* bad : {"", "2026-02-29", "2026-13-01", "2026-01-01 24:00:00", "2026-01", "2026-01-01 x", "-1"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(DateTime, WritesOnlyWhatItReadsHoweverFarTheClockIsOff) {
    // Moments past either end are held at the first or last second, so the year keeps four digits
    // and the text can be parsed again.
    const DateTime lastSecond(9999, 12, 31, 23, 59, 59);
    for (const auto& [moment, text] : {std::pair(lastSecond, "9999-12-31 23:59:59"),
                                       {lastSecond.AddSeconds(1), "9999-12-31 23:59:59"},
                                       {lastSecond.AddDays(400'000), "9999-12-31 23:59:59"},
                                       {DateTime().AddSeconds(-1), "0001-01-01 00:00:00"},
                                       {DateTime().AddDays(-400'000), "0001-01-01 00:00:00"}}) {
        EXPECT_EQ(moment.ToString(), text);
        EXPECT_TRUE(DateTime::Parse(moment.ToString())) << moment.ToString();
    }
}

TEST(Paths, TheSavesGoUnderAnAbsoluteDataHomeOrElseUnderTheUsersOwnHome) {
    const std::filesystem::path own = getpwuid(getuid())->pw_dir;
    // A null value unsets the variable, so nothing carries over from the case before.
    const auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    struct Case {
        const char* dataHome;
        const char* home;
        std::filesystem::path folder;
    };
    for (const auto& [dataHome, home, folder] : std::vector<Case>{
             {"/srv/data", "/srv/ann", "/srv/data/quellan"},
             {"relative/data", "/srv/ann", "/srv/ann/.local/share/quellan"},
             {"", "/srv/ann", "/srv/ann/.local/share/quellan"},
             {nullptr, nullptr, own / ".local/share/quellan"},
             {nullptr, ".", own / ".local/share/quellan"},
             {"data", "", own / ".local/share/quellan"},
         }) {
        set("XDG_DATA_HOME", dataHome);
        set("HOME", home);
        // Relative paths are passed over: XDG_DATA_HOME gives way to HOME, and HOME to the folder
        // in the user database.
        EXPECT_EQ(Paths::DefaultData(), folder) << (dataHome ? dataHome : "unset") << ", " << (home ? home : "unset");
    }
}

TEST(Math, EulerAnglesRoundTripAndAHeadingTurnsForwardToTheRight) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({50, 225, 10})), Vec3(50, 225, 10)), 1e-2f);
    // Headings run from forward at 0 through right at 90, so halfway between back and left is 225.
    EXPECT_LT(glm::distance(ToEuler(LookRotation({-1, 0, -1})), Vec3(0, 225, 0)), 1e-2f);
}

}  // namespace
