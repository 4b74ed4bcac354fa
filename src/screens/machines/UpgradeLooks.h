#pragma once

#include <array>
#include <string>

#include "engine/scene/SceneObject.h"

class MachineModel;

/// What the machine, vehicle, worker and manager panels share.
namespace UpgradeLooks {

inline constexpr const char* kEvolveSound = "machineEvolve&managerUpgrade";
/// How long a panel lets its rows settle before it points at one.
inline constexpr float kSettleSeconds = 0.05f;

/// The picture of the machine as it looks now, from a set with one pattern for each machine type.
std::string MachinePicture(const std::array<const char*, 4>& patterns, const MachineModel& machine);
/// The vehicle's picture in the current chapter's colours, where it has such a one.
std::string VehiclePicture(const std::string& name);
/// The current chapter's money.
std::string MoneyIcon();
/// What a case takes a fed machine, its clips and the hand-over of the next case included.
float SecondsPerCase(const MachineModel& machine);

Ref<SceneObject> InScene(const MachineModel& machine);
/// Floats "x2" over the machine.
void ShowMultiplierBubble(const MachineModel& machine, float multiplier);

}  // namespace UpgradeLooks
