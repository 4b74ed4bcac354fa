/*
 * Takes the player from a mission to the screen where it can be worked on. JumpToMission picks a
 * helper by the mission's child type, and the helpers check guide progress or machine state before
 * opening anything. Their bool results chain: a failed opening falls through to a hint where the
 * case has one, and otherwise just gives false.
 */
#include "progression/panels/MissionJump.h"

#include "data/Const.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/MachineModel.h"
#include "features/orders/panels/OrderPanel.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "progression/model/MissionModel.h"
#include "screens/machines/MachineBuildPanel.h"
#include "screens/machines/MachinePanel.h"
#include "screens/machines/WorkerPanel.h"
#include "screens/managers/ManagerPanel.h"
#include "screens/map/MapPanel.h"
#include "screens/popups/PromptPopPanel.h"
#include "services/ads/ADRewardManager.h"
#include "shop/panels/ShopPanel.h"

// Each function here answers whether it opened a screen.
namespace {

// Returning false lets callers write "return Hint(...)" or put it after "||" without turning a
// refusal into a success.
bool Hint(std::string text) {
    PromptPopPanel::ShowStr(std::move(text));
    return false;
}

template <class Panel>
bool OpenAfter(int guideId) {
    // Refuses silently; a caller that wants the player told adds its own hint.
    if (!GuideManager::isPass(guideId)) return false;
    Mgr::uiMgr->Add<Panel>();
    return true;
}

bool OpenShop(const char* shopId) {
    if (!GuideManager::isPass(GuideId::OrdersLearnt)) return false;
    ShopPanel::OpenUI(shopId, true);
    return true;
}

bool OpenMap(int chapterOrder) {
    if (!GuideManager::isPass(GuideId::FirstManager)) return false;
    MapPanel::OpenMap(chapterOrder);
    return true;
}

bool OpenFleet(bool workersTab, int fieldId) {
    WorkerPanel::AddPanelByStage(workersTab, fieldId);
    return true;
}

/// The order of the factory that first has room for the machine.
int FirstChapterWith(int machineId) {
    // Takes the first match in the order GetAllChapter lists the chapters.
    const auto chapter = FirstWhere(DataStatic::player->GetAllChapter(), [&](const ChapterModel& candidate) {
        // The village lists its houses in the same column.
        return candidate.GetChapterType() == eChapterType::Normal &&
               std::ranges::count(candidate.GetUnlockedMachineIds(), machineId) > 0;
    });
    // 0 means no factory lists the machine; it is not above any chapter level from 0 up, so
    // OpenMachineBuild then goes straight to the build panel.
    return chapter ? chapter->GetChapterOrder() : 0;
}

bool OpenMachineBuild(const std::shared_ptr<MachineModel>& machine) {
    const PlayerModel& player = *DataStatic::player;
    const auto front = player.GetPrevMachineModel(machine);
    // The machine before this one must be unlocked and have reached the required income level; the
    // hint names that machine and the level. A machine with nothing before it skips the check.
    if (front && (!front->IsUnlocked() || front->GetIncomeLv() < Const::UnlockMachineLv)) {
        return Hint(Localize("MachinePanel_ErrorText", front->GetAssetName(false), Const::UnlockMachineLv));
    }
    // If the machine first appears in chapter 3 and the player is at level 2, the map opens at
    // chapter 3 instead of the build panel. The answer is then OpenMap's, which is false until its
    // guide step is passed.
    if (const int order = FirstChapterWith(machine->GetId()); order > player.GetChapterLevel()) return OpenMap(order);
    MachineBuildPanel::AddMachineBuildPanel(machine);
    return true;
}

bool OpenMachine(const std::shared_ptr<MachineModel>& machine) {
    if (!machine->IsUnlocked()) return Hint(Localize("WorkerPanel_UnlockField", machine->GetAssetName(false), ""));
    MachinePanel::AddMachinePanel(machine);
    return true;
}

bool OpenCheapestUpgrade() {
    const auto open = AllWhere(DataStatic::player->GetAllMachine(), [](const MachineModel& machine) {
        // A machine stays a candidate until both its income and its speed are at their maximum.
        return machine.IsUnlocked() && !(machine.InComeLevelIsMax() && machine.SpeedLevelIsMax());
    });
    // The emptiness check must come first, since std::ranges::min has no defined result for an
    // empty range.
    return !open.empty() && OpenMachine(std::ranges::min(open, {}, &MachineModel::GetCurrentLvIncomeCost));
}

}  // namespace

bool JumpToMission(const MissionModel& mission) {
    using enum eMissionChildType;
    const int param = mission.ExtParam();
    switch (mission.MissionChildType()) {
        case Machine: {
            const auto machine = DataStatic::player->GetMachineById(param);
            // An id that matches no machine ends the jump without a hint.
            if (!machine) return false;
            // Only an unlock mission leads to building; other machine missions need the machine
            // unlocked already, or OpenMachine shows a hint.
            return mission.MissionType() == eMissionType::UnLock ? OpenMachineBuild(machine) : OpenMachine(machine);
        }
        case Vechicle: return OpenFleet(true, 0);
        case QuellanField: return OpenFleet(false, param);
        case Manager: return OpenAfter<ManagerPanel>(GuideId::OrdersLearnt);
        case Order: return OpenAfter<OrderPanel>(GuideId::WarehouseReached);
        // Of the prop missions, only the free chest leads anywhere.
        case Prop: return param == Const::FreeChest && OpenShop(Const::ShopId_FreeChest);
        case Map: return OpenMap(param);
        // No screen is opened by this case itself: it passes on whether an advert can be watched,
        // and hints if not.
        case AdCount_Daily: return ADRewardManager::GetADCanWatch() || Hint(Localize("MissionPanel_AdTip"));
        case ChestOpenCount_Daily: return OpenShop(Const::ShopId_RareChest) || Hint(Localize("MissionPanel_ChestTip"));
        case MachineUpCount_Daily: return OpenCheapestUpgrade() || Hint(Localize("MissionPanel_MachineTip"));
        case OrderCount_Daily:
            return OpenAfter<OrderPanel>(GuideId::WarehouseReached) || Hint(Localize("MissionPanel_OrderTip"));
        case ManagerUpCount_Daily:
            // Needs two guide steps passed, OrdersLearnt and FirstManager, while the plain Manager
            // case above asks for the first alone.
            return (GuideManager::isPass(GuideId::OrdersLearnt) && OpenAfter<ManagerPanel>(GuideId::FirstManager)) ||
                   Hint(Localize("MissionPanel_ManagerTip"));
        default: return false;
    }
}
