/*
 * Finds the manager whose skill lengthens the accelerating buff and reads the added time at that
 * skill's current level.
 */
#include "services/ads/panels/AcceleratePanel.h"

#include "factory/model/ManagerModel.h"
#include "factory/model/SkillModel.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"

namespace {

// Stops at the first match, so a second such manager would add nothing. Without one the bonus is
// 0.
float BonusSeconds() {
    const auto manager = FirstWith(DataStatic::player->GetAllManager(), &ManagerModel::GetManagerAdvModel,
                                   eAdvancedModel::AcceptTimeAdd);
    return manager ? static_cast<float>(manager->GetCurrentLvAdvancedProperties(SkillType::AcceptTimePlus)) : 0;
}

}  // namespace

AcceleratePanel::AcceleratePanel()
    : BuffOfferPanel(BuffType::Accel, "ACCEl", "Common_SpeedUpDes", kBaseBuffTime + BonusSeconds()) {}
