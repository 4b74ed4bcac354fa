#pragma once

#include "engine/core/BigInt.h"
#include "framework/ui/UIObject.h"

/// TODO(unbuilt): the helicopter's offer.
class HelicopterPanel final : public UIObject {
public:
    static void OpenUI() {}
    BigInt RewardMoney;
};
