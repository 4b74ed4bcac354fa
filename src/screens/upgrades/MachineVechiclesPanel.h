#pragma once

#include "framework/ui/UIObject.h"

/// TODO(unbuilt): only the way in is here.
class MachineVechiclesPanel final : public UIObject {
public:
    static void OpenMachineVechiclePanleByForkliftId(int /*kind*/) {}
};
