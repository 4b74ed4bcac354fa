#pragma once

#include "engine/scene/Component.h"
#include "framework/fsm/FSM.h"

inline namespace CFramework {

/// The base of every scene agent that runs on a state machine. An override of `OnUpdate` must call this one.
class BaseFSMCom : public Component {
public:
    void ChangeState(StatePtr state) { fsm.ChangeState(std::move(state)); }
    template <std::derived_from<BaseState> State, class... Args>
    void ChangeState(Args&&... arguments) {
        ChangeState(std::make_shared<State>(std::forward<Args>(arguments)...));
    }
    void StopCurrentState() { fsm.StopCurrentState(); }
    void SetDefaultState(StatePtr state) { fsm.SetDefaultState(std::move(state)); }
    void SetNextState(StatePtr state) { fsm.SetNextState(std::move(state)); }

    StatePtr GetCurrentState() const { return fsm.GetCurrentState(); }
    StatePtr GetDefaultState() const { return fsm.GetDefaultState(); }
    StatePtr GetNextState() const { return fsm.GetNextState(); }
    template <std::derived_from<BaseState> State>
    bool IsInState() const {
        return dynamic_cast<const State*>(GetCurrentState().get()) != nullptr;
    }

    void OnUpdate() override { fsm.Update(); }

protected:
    FSM fsm;
};

}  // namespace CFramework
