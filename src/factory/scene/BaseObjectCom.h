#pragma once

#include "framework/fsm/BaseFSMCom.h"

/// The base of every station that can be unlocked and tapped: machines, fields, buildings and vehicles.
/// To be tapped, its object needs a BoxCollider and `layer: event`.
class BaseObjectCom : public BaseFSMCom {
public:
    virtual void SetUnlock(bool unlock) { isUnlocked = unlock; }
    virtual bool IsUnlocked() const { return isUnlocked; }
    void OnClick() override {}

    bool isUnlocked = false;
};
