/*
 * Answers what several upgrade panels ask about a machine or vehicle: which picture to show, which
 * money icon, where it stands in the scene. Pictures depend on the machine's type and stage or on
 * the current chapter's theme. The scene helpers go through S1::inst, so they need that scene to
 * be loaded.
 */
#include "screens/machines/UpgradeLooks.h"

#include "engine/core/Format.h"
#include "engine/ui/Sprites.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/MachineModel.h"
#include "factory/scene/ChapterCom.h"
#include "factory/scene/MachineCom.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/utils/AppUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "scenes/S1.h"
#include "screens/bubbles/BubbleInfo.h"
#include "screens/hud/MainPanel.h"

namespace {

ThemeType CurrentTheme() { return DataStatic::player->GetCurrentNormalChapter()->GetThemeType(); }

}  // namespace

std::string UpgradeLooks::MachinePicture(const std::array<const char*, 4>& patterns, const MachineModel& machine) {
    // Types count from 1 and stages from 0: type 2 at stage 0 takes patterns[1] and fills in 1. A
    // type outside 1 to 4 makes at() throw.
    return Format(patterns.at(static_cast<size_t>(machine.GetMachineType()) - 1), machine.GetMachineStage() + 1);
}

std::string UpgradeLooks::VehiclePicture(const std::string& name) {
    const std::string themed = name + "_" + EnumName(ThemeType::Deongaree);
    // A themed name is used only if such a sprite exists; otherwise the plain name is the
    // fallback.
    return CurrentTheme() == ThemeType::Deongaree && Sprites::Exists(themed) ? themed : name;
}

std::string UpgradeLooks::MoneyIcon() { return AppUtils::GetThemeSpriteURL(ThemeImgType::Money, CurrentTheme()); }

float UpgradeLooks::SecondsPerCase(const MachineModel& machine) { return machine.GetCurrentLvSecPerCase(); }

Ref<SceneObject> UpgradeLooks::InScene(const MachineModel& machine) {
    return S1::inst->chapterCom->GetMachineById(machine.GetId())->OwnerRef();
}

void UpgradeLooks::ShowMultiplierBubble(const MachineModel& machine, float multiplier) {
    const BubbleInfo bubble{.BType = BubbleType::UpgradePlugin,
                            .Target = InScene(machine),
                            .RubbleId = MainPanel::GetRubbleId(),
                            .Offset = {0, 6, 0}};
    EvtDispatcher::Trigger(Events::OnAddBubble, {bubble, multiplier});
}
