#pragma once

#include <memory>

#include "engine/core/Object.h"

inline namespace CFramework {

/// One state of a scene agent. A state that changes state inside `Enter` or `Execute` is exited, and its successor
/// entered, before that call returns to it.
class BaseState : public Object {
public:
    virtual void Enter() {}
    /// Once per frame while current.
    virtual void Execute() {}
    virtual void Exit() {}
};

using StatePtr = std::shared_ptr<BaseState>;

}  // namespace CFramework
