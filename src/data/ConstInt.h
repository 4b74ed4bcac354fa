#pragma once

#include <array>

/// Speed levels at which a machine changes.
namespace ConstInt {

/// Levels that need a manager level, paired with a group of MachineData::NeedManagerLv. The last
/// one is the cap.
inline constexpr std::array EvoLveLv{10, 25, 40, 50, 60, 70};

/// By the machine's look: the level from which its extra parts are shown.
inline constexpr std::array Classifications{10, 40, 60};

}  // namespace ConstInt
