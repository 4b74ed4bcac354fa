/*
 * Works out the colours, card progress and affordability of a manager's next level from the
 * current chapter's theme and the player's resources, keeping no state of its own.
 */
#include "screens/managers/ManagerLooks.h"

#include "data/StaticColor.h"
#include "engine/core/Format.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/ManagerModel.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"

namespace {

bool IsPink() { return DataStatic::player->GetCurrentNormalChapter()->GetThemeType() == ThemeType::Pink; }

}  // namespace

Color ManagerLooks::CardColor() { return IsPink() ? StaticColor::Pink : StaticColor::Blue; }
Color ManagerLooks::SilhouetteColor() { return IsPink() ? StaticColor::Pink_Deep : StaticColor::Blue_Deep; }

std::string ManagerLooks::CardCount(const ManagerModel& manager) {
    return Format("{0}/{1}", manager.GetUnusedCardNum(), manager.GetCurrentUpgradeCard());
}

// A need of 0 is raised to 1 to avoid dividing by zero. The result is not capped: 7 cards of 5
// give 1.4.
float ManagerLooks::CardShare(const ManagerModel& manager) {
    return static_cast<float>(manager.GetUnusedCardNum()) /
           static_cast<float>(std::max(manager.GetCurrentUpgradeCard(), 1));
}

// Cards and resources must both suffice; the maximum level is not considered.
bool ManagerLooks::CanLevelUp(const ManagerModel& manager) {
    return manager.GetUnusedCardNum() >= manager.GetCurrentUpgradeCard() &&
           DataStatic::player->HasEnoughRes(manager.GetCurrentUpgradeCost());
}
