#pragma once

#include "data/Kinds.h"
#include "framework/ui/Panel.h"

/// TODO(unbuilt): the main HUD.
class MainPanel final : public UIObject {
public:
    bool isShowVIP = false;
    static int GetRubbleId() { return 0; }
    void ResetBuffActTime(BuffType, float, float) {}
};
