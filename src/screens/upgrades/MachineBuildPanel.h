#pragma once

#include "framework/ui/Panel.h"

class MachineModel;

/// TODO(unbuilt): only the way in is here.
class MachineBuildPanel final : public UIObject {
public:
    static void AddMachineBuildPanel(std::shared_ptr<MachineModel>) {}
};
