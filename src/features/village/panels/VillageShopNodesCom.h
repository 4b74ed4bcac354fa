#pragma once

#include "engine/scene/Component.h"

/// TODO(unbuilt): the village shop's lists.
class VillageShopNodesCom final : public Component {
public:
    void Init() {}
};
