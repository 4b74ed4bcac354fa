#pragma once

#include "framework/ui/Panel.h"

/// TODO(unbuilt): only the way in is here.
class SettingPanel final : public UIObject {};
