#pragma once

#include "framework/ui/Panel.h"

/// TODO(unbuilt): the exit dialog.
class ExitPanel final : public UIObject {
public:
};
