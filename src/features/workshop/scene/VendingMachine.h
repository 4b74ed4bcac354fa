#pragma once

#include "engine/scene/Component.h"

/// TODO(unbuilt): a vending machine. Only what the chapter's root uses is here.
class VendingMachine final : public Component {
public:
    void Init(bool /*isUnlocked*/) {}
};
