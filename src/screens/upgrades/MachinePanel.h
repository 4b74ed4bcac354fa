#pragma once

#include "framework/ui/Panel.h"

class MachineModel;

/// TODO(unbuilt): only the way in is here.
class MachinePanel final : public UIObject {
public:
    static void AddMachinePanel(std::shared_ptr<MachineModel>) {}
};
