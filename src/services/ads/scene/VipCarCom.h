#pragma once

#include "engine/scene/Component.h"

/// TODO(unbuilt): only the name is here.
class VipCarCom final : public Component {};
