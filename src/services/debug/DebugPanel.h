#pragma once

#include "framework/ui/Panel.h"

/// TODO(unbuilt): the debug panel.
class DebugPanel final : public UIObject {
public:
};
