// The event bus, the per-frame hub, the state machine and the boot walk: who is called when.

#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/fsm/FSM.h"
#include "framework/services/Mgr.h"
#include "framework/time/SupportBehavior.h"
#include "framework/time/TimeScaleStatic.h"
#include "support/Frames.h"
#include "support/LogSpy.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Listeners, states and services append here as they run, so one string comparison checks both
// which were called and in what order.
std::string trace;

// The exchange leaves the trace empty, so the next expectation sees just what ran since this call.
std::string TakeTrace() { return std::exchange(trace, {}); }

// Each letter makes a separate plain function, and naming the same letter again gives the same
// function, which is how a later removal or restart can refer to it.
template <char kLetter>
void Mark() {
    trace += kLetter;
}

constexpr Events kEvent = Events::UpdateMission;

TEST(EvtDispatcher, CallsTheLastAddedFirstAndOneRemovalTakesEveryCopy) {
    for (const auto listener : {Mark<'a'>, Mark<'b'>, Mark<'a'>}) EvtDispatcher::AddListener(kEvent, listener);
    // The list is now a, b, a, c, and the newest runs first: "caba". Removing a drops both copies
    // and leaves "cb".
    EvtDispatcher::AddListener(kEvent, Mark<'c'>);
    EvtDispatcher::Trigger(kEvent);
    EXPECT_EQ(TakeTrace(), "caba");
    EvtDispatcher::RemoveListener(kEvent, Mark<'a'>);
    EvtDispatcher::Trigger(kEvent);
    EXPECT_EQ(TakeTrace(), "cb");
}

TEST(EvtDispatcher, WalksTheLiveListWhileListenersChangeIt) {
    EvtDispatcher::AddListener(kEvent, Mark<'a'>);
    EvtDispatcher::AddListener(kEvent, Mark<'b'>);
    // The expected "ccb" is what an index falling through the live list gives. At index 2 this
    // listener turns a, b, c into b, c, n, so index 1 meets it again and index 0 meets b. What it
    // adds lands behind the index and is not called in this round.
    EvtDispatcher::AddListener(kEvent, [] {
        trace += 'c';
        EvtDispatcher::RemoveListener(kEvent, Mark<'a'>);
        EvtDispatcher::AddListener(kEvent, Mark<'n'>);
    });
    EvtDispatcher::Trigger(kEvent);
    EXPECT_EQ(TakeTrace(), "ccb");

    LogSpy log;
    // As the newest listener it runs first and removes the event's whole list, so none of the
    // older ones leaves a letter.
    EvtDispatcher::AddListener(kEvent, [] { EvtDispatcher::RemoveListener(kEvent); });
    EvtDispatcher::Trigger(kEvent);
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_THAT(log.errors, testing::Contains("evt is NULL!!"));
}

TEST(EvtDispatcher, AListenerThatMisreadsThePayloadIsLoggedAndTheOthersStillRun) {
    LogSpy log;
    EvtDispatcher::AddListener(kEvent, [](const Payload& payload) { trace += payload.Get<std::string>(1); });
    // Runs before the listener above and fails, since item 0 is an int and not a float. The walk
    // must go on for "text" to appear.
    EvtDispatcher::AddListener(kEvent, [](const Payload& payload) { payload.Get<float>(0); });
    EvtDispatcher::Trigger(kEvent, {7, "text"});
    EXPECT_EQ(trace, "text");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Event is Trigger:UpdateMission:")));
}

TEST(SupportBehavior, RunsEachActionOnceAFrameNewestFirst) {
    // Unlike the event bus, a second add of a neither repeats it nor moves it: b stays the newest,
    // and the late action follows both.
    for (const auto action : {Mark<'a'>, Mark<'b'>, Mark<'a'>}) SupportBehavior::AddUpdateAction(action);
    SupportBehavior::AddLateUpdateAction(Mark<'z'>);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "baz");
    // A restart makes a the newest, so it now runs before b.
    SupportBehavior::RestartUpdateAction(Mark<'a'>);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "abz");
}

TEST(SupportBehavior, AFiringTaskDropsItsTwinsButNotTheOneItSchedules) {
    // One shared pointer makes the two tasks below twins. The first fires after 1 second and takes
    // the 3 second one with it, although that one counts real time.
    static constexpr void (*repeat)() = [] { trace += 'r'; };
    SupportBehavior::AddCallbackAfter(1, repeat);
    SupportBehavior::AddCallbackAfter(3, repeat, true);
    RunSeconds(4);
    EXPECT_EQ(TakeTrace(), "r");

    struct Ticker {
        static void Tick() {
            trace += 't';
            // Twins have to be dropped before the task is called, or this new one would go with
            // them. One direct call and firings at 1, 2 and 3 seconds give four letters.
            SupportBehavior::AddCallbackAfter(1, Tick);
        }
    };
    Ticker::Tick();
    RunSeconds(3.5f);
    EXPECT_EQ(TakeTrace(), "tttt");
}

TEST(SupportBehavior, OnlyRealTimeTasksRunWhileTheGameIsPaused) {
    SupportBehavior::AddCallbackAfter(1, Mark<'g'>);
    SupportBehavior::AddCallbackAfter(1, Mark<'r'>, true);
    TimeScaleStatic::PauseGame();
    RunSeconds(2);
    EXPECT_EQ(TakeTrace(), "r");
    EXPECT_EQ(TimeScaleStatic::Inst().GetGameTime(), 0);
    EXPECT_NEAR(TimeScaleStatic::Inst().GetAppTime(), 2, 0.01);
    TimeScaleStatic::ResumeGame();
    EXPECT_EQ(TimeScaleStatic::Inst().GetLastGameTimeScale(), 0);
    EXPECT_FALSE(TimeScaleStatic::IsGamePause());
    EXPECT_EQ(Clock::TimeScale(), 1);
    // The 2 paused seconds did not count towards g, so its whole second is still to run; the extra
    // 0.1 leaves room for frame steps.
    RunSeconds(1.1f);
    EXPECT_EQ(TakeTrace(), "g");
}

TEST(SupportBehavior, TakesTasksFromOtherThreadsAndNoneAfterQuitting) {
    // The hub is fetched on the test's own thread, and the join makes sure that the task is handed
    // over before any frame runs.
    std::thread([hub = SupportBehavior::Inst().Get()] { hub->AddCbAfter(0, Mark<'t'>); }).join();
    RunFrames(3);
    EXPECT_EQ(TakeTrace(), "t");
    Loop::Quit();
    SupportBehavior::AddUpdateAction(Mark<'q'>);
    RunFrames(3);
    EXPECT_FALSE(SupportBehavior::Inst());
    EXPECT_EQ(TakeTrace(), "");
}

// Writes + on entering, - on leaving, ~ on destruction and the bare name at the end of a step.
struct Traced final : BaseState {
    explicit Traced(char name, std::function<void()> execute = {}) : name(name), execute(std::move(execute)) {}
    ~Traced() override { trace += {'~', name}; }
    void Enter() override { trace += {'+', name}; }
    void Exit() override { trace += {'-', name}; }
    void Execute() override {
        // The callback runs before the name is written, so a state change made inside it shows up
        // ahead of the step's own letter.
        if (execute) execute();
        trace += name;
    }

    char name;
    std::function<void()> execute;
};

TEST(FSM, AStateThatReplacesItselfLivesUntilItsStepEnds) {
    FSM fsm;
    // The callback leaves a and enters b while a is still executing. The machine must keep a alive
    // until its step returns, hence "~a" comes last.
    fsm.ChangeState(std::make_shared<Traced>('a', [&fsm] { fsm.ChangeState(std::make_shared<Traced>('b')); }));
    fsm.Update();
    EXPECT_EQ(TakeTrace(), "+a-a+ba~a");
}

TEST(FSM, PriorityShieldsAStateUntilItStopsAndTheDefaultComesBack) {
    FSM fsm;
    fsm.SetDefaultState(std::make_shared<Traced>('d'));
    fsm.Update();
    fsm.ChangeState(std::make_shared<Traced>('p'), 2);
    // The default priority is too low against 2, so x is refused and destroyed without ever being
    // entered. No "~d" appears, as the default state is kept for later.
    fsm.ChangeState(std::make_shared<Traced>('x'));
    EXPECT_EQ(TakeTrace(), "+d-d+p~x");
    fsm.StopCurrentState();
    EXPECT_EQ(TakeTrace(), "-p~p+d");
    EXPECT_TRUE(fsm.IsPriEqualOrThanCurrent(1));
}

// Init leaves ready alone, so a test decides by itself when a service counts as started.
struct Service final : IMgr {
    Service(char name, bool ready, bool skippable) : name(name), ready(ready), skippable(skippable) {}
    void Init() override { trace += name; }
    bool IsInited() const override { return ready; }
    bool CanSkip() const override { return skippable; }

    char name;
    bool ready, skippable;
};

TEST(Mgr, StartsOneServiceAFrameAndWaitsOnlyForThoseThatCannotBeSkipped) {
    Mgr::Inst().Add<Service>('a', false, true);
    Service* slow = Mgr::Inst().Add<Service>('b', false, false);
    Mgr::Inst().Add<Service>('c', true, false);
    Mgr::Inst().Init(Mark<'!'>);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a");
    // Skippable a is passed over unready, while b holds up c for the whole wait, which stays under
    // the limit of five seconds.
    RunSeconds(4);
    EXPECT_EQ(TakeTrace(), "b");
    slow->ready = true;
    RunFrames(3);
    EXPECT_EQ(TakeTrace(), "c!");
    EXPECT_TRUE(Mgr::inited);
}

TEST(Mgr, AServiceThatTakesFiveSecondsStopsTheBootAndSaysSo) {
    LogSpy log;
    Mgr::Inst().Add<Service>('a', false, false);
    Mgr::Inst().Add<Service>('b', true, false);
    Mgr::Inst().onFailed.Add([](const std::string& reason) { trace += reason; });
    Mgr::Inst().Init(Mark<'?'>);
    RunSeconds(6);
    // The trace begins with the letter of a, so just its end is compared; that also shows that the
    // final callback did not run after the failure.
    EXPECT_THAT(trace, testing::EndsWith("Service Init cost too much time!(5s)"));
    EXPECT_FALSE(Mgr::inited);
}

}  // namespace
