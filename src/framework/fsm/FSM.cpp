/*
 * Runs one state at a time. `ChangeState` queues its state and then uses `StopCurrentState`, which
 * does the whole transition: exit, exit hooks, choice of successor, enter, enter hooks. `Update`
 * executes the current state, or starts the default one when there is none.
 */
#include "framework/fsm/FSM.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace {

// The hooks are taken by value, so one that edits the machine's list does not disturb this loop.
void CallHooks(std::vector<FSM::Hook> hooks, BaseState& state) {
    for (const FSM::Hook& hook : hooks) {
        try {
            hook(state);
        } catch (const std::exception& failure) {
            Log::Error(failure.what());
        }
    }
}

}  // namespace

void FSM::ChangeState(StatePtr state, int priority) {
    // Equal priority passes: against a state entered with 3, a request with 2 is dropped and one
    // with 3 switches. A null state that passes leads to the default one.
    if (!IsPriEqualOrThanCurrent(priority)) return;
    SetNextState(std::move(state), priority);
    StopCurrentState();
}

void FSM::StopCurrentState() {
    if (const StatePtr leaving = currentState_) {
        leaving->Exit();
        CallHooks(stateExits, *leaving);
        // Cleared only now, so that `Exit` and the exit hooks still see the leaving state as
        // current.
        currentState_ = nullptr;
    }
    currentPriority_ = DEFAULT_PRIORITY;
    if (!nextState_) SetNextState(defaultState_);
    if (!nextState_) return;

    const StatePtr entering = currentState_ = nextState_;
    currentPriority_ = nextPriority_;
    // The queue is emptied before `Enter`, so a successor that `Enter` queues is not wiped
    // afterwards.
    ClearNextState();
    entering->Enter();
    RecordStateTime(*entering, static_cast<float>(Clock::Time()));
    CallHooks(stateEnters, *entering);
}

void FSM::Update() {
    // The local pointers keep a state alive that replaces itself.
    if (const StatePtr running = currentState_) {
        running->Execute();
    } else if (const StatePtr entering = currentState_ = defaultState_) {
        // A default state started here bypasses the enter hooks and the time record, and first
        // executes on the next update.
        entering->Enter();
    }
}

void FSM::SetNextState(StatePtr state, int priority) {
    nextState_ = std::move(state);
    nextPriority_ = priority;
}

float FSM::GetLastStateEnterTime(const BaseState& state) const {
    const auto found = lastStateTime_.find(typeid(state));
    return found == lastStateTime_.end() ? -1 : found->second;
}
