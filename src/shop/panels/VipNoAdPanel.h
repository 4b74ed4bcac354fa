#pragma once

#include "framework/ui/Panel.h"

/// TODO(unbuilt): only the way in is here.
class VipNoAdPanel final : public UIObject {
public:
};
