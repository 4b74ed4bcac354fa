#pragma once

#include "engine/core/Object.h"

inline namespace CFramework {

/// The life cycle of a framework service, as `Mgr` drives it.
class IMgr : public Object {
public:
    /// Called once. A constructor starts nothing.
    virtual void Init() {}
    virtual bool IsInited() const = 0;
    /// Whether the boot may move on before the service is ready.
    virtual bool CanSkip() const { return false; }
    virtual void Dispose() {}
};

}  // namespace CFramework
