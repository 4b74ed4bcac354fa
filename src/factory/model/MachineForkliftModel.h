#pragma once

#include <memory>

#include "engine/core/Enum.h"

class ForkliftModel;
class MachineModel;

QUELLAN_ENUM(eMenuType, Machine, Vechicles);

/// What the button of a menu row offers.
QUELLAN_ENUM(PanelItemOperationStage, Lock, Build, Upgrade, Expansion, Completer, JumpTo, Manager);

/// A row of a list that mixes machines and vehicles.
struct MachineForkliftModel {
    MachineForkliftModel(std::shared_ptr<MachineModel> machine, PanelItemOperationStage stage)
        : MenuType(eMenuType::Machine), Stage(stage), machineModel(std::move(machine)) {}
    MachineForkliftModel(std::shared_ptr<ForkliftModel> forklift, int number, PanelItemOperationStage stage)
        : MenuType(eMenuType::Vechicles), Stage(stage), forkliftModel(std::move(forklift)), ForkliftNum(number) {}

    eMenuType MenuType;
    PanelItemOperationStage Stage;
    std::shared_ptr<MachineModel> machineModel;
    std::shared_ptr<ForkliftModel> forkliftModel;
    int ForkliftNum = 0;
};
