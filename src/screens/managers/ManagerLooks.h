#pragma once

#include <string>

#include "engine/core/Math.h"

class ManagerModel;

/// What the manager's card and the details pop-up draw alike.
namespace ManagerLooks {

/// The ground of an empty card in the current chapter, and the silhouette on it.
Color CardColor();
Color SilhouetteColor();

/// "3/5": the spare cards against those that the next level takes.
std::string CardCount(const ManagerModel& manager);
float CardShare(const ManagerModel& manager);
/// The cards and the coins for the next level are there.
bool CanLevelUp(const ManagerModel& manager);

}  // namespace ManagerLooks
