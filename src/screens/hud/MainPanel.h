#pragma once

#include "framework/ui/Panel.h"

/// TODO(unbuilt): the main HUD.
class MainPanel final : public UIObject {
public:
};
