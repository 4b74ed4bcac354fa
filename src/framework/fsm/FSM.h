#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/fsm/BaseState.h"

inline namespace CFramework {

/// A state machine with a queued next state, a default state and a priority that shields the current one.
class FSM {
public:
    static constexpr int DEFAULT_PRIORITY = 1;

    using Hook = std::function<void(BaseState&)>;

    /// Switches at once, unless the current state was entered with a higher priority.
    void ChangeState(StatePtr state, int priority = DEFAULT_PRIORITY);
    /// Leaves the current state for the queued one, else for the default one, else for none.
    void StopCurrentState();
    void Update();

    void SetNextState(StatePtr state, int priority = DEFAULT_PRIORITY);
    void ClearNextState() { SetNextState(nullptr); }
    void SetDefaultState(StatePtr state) { defaultState_ = std::move(state); }

    StatePtr GetCurrentState() const { return currentState_; }
    StatePtr GetNextState() const { return nextState_; }
    StatePtr GetDefaultState() const { return defaultState_; }
    bool IsPriEqualOrThanCurrent(int priority) const { return priority >= currentPriority_; }

    void RecordStateTime(const BaseState& state, float time) { lastStateTime_[typeid(state)] = time; }
    /// The game time of the last transition into a state of this class; -1 when there was none.
    float GetLastStateEnterTime(const BaseState& state) const;

    /// A hook that throws is logged, and the transition goes on.
    std::vector<Hook> stateExits;
    std::vector<Hook> stateEnters;

private:
    StatePtr defaultState_;
    StatePtr currentState_;
    StatePtr nextState_;
    int currentPriority_ = DEFAULT_PRIORITY;
    int nextPriority_ = DEFAULT_PRIORITY;
    std::unordered_map<std::type_index, float> lastStateTime_;
};

}  // namespace CFramework
