#pragma once

#include "engine/scene/Component.h"

/// TODO(unbuilt): only the name is here.
class VillageHouseCom final : public Component {};
