#pragma once

#include "framework/ui/Panel.h"

/// TODO(unbuilt): the top bar.
class TopPanel final : public UIObject {
public:
    void ResourceAnim(int, Vec3) {}
    TopPanel() { uiLayer = eUILayer::Top; }
};
