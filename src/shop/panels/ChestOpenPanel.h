#pragma once

#include "shop/model/ChestRoll.h"

/// TODO(unbuilt): the chest opening.
class ChestOpenPanel {
public:
    /// Rolls and grants one chest, and with `isShow` shows it.
    static void OpenChest(ChestType, bool /*isShow*/) {}
    static void OpenChapterChest(ChestType) {}
};
