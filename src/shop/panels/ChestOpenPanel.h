#pragma once

#include "engine/core/Enum.h"

QUELLAN_ENUM(ChestType, ShopPanel_GUIDE, ShopPanel_FREECHEST, ShopPanel_RARECHEST, ShopPanel_EPICCHEST,
             ShopPanel_ARCHITECTUREECHEST, ShopPanel_HOUSEOWNERCHEST, ShopPanel_BLUEPRINTCHEST);

/// TODO(unbuilt): the chest opening.
class ChestOpenPanel {
public:
    /// Rolls and grants one chest, and with `isShow` shows it.
    static void OpenChest(ChestType, bool /*isShow*/) {}
};
