#pragma once

#include "data/Kinds.h"
#include "framework/ui/Panel.h"

/// TODO(unbuilt): the main HUD.
class MainPanel final : public UIObject {
public:
    void ResetBuffActTime(BuffType, float, float) {}
};
