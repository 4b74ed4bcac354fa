#pragma once

#include "framework/ui/Panel.h"

/// Says that the game cannot be saved just now and keeps trying. It lies over the factory's screen and takes no
/// presses; SaveNoticeHandler opens, hides and closes it.
class SaveNoticePanel final : public UIObject {
public:
    SaveNoticePanel() {
        uiLayer = eUILayer::Top;
        canBack = false;
    }
};
