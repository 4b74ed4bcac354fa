#pragma once

#include "framework/ui/Panel.h"

/// TODO(unbuilt): the top bar.
class TopPanel final : public UIObject {
public:
    TopPanel() { uiLayer = eUILayer::Top; }
};
