/*
 * Takes the camera to the managers whose ids were requested, one after another, for a second each.
 * Request gathers ids in a queue, and the special id kBegin starts the tour; Advance then counts
 * the stop, drops the id just visited and goes on to the next or ends the tour. The front of the
 * queue is the manager being visited, and secondsSpent_ holds a value only while a tour is under
 * way.
 */
#include "screens/hud/ManagerUnlockTour.h"

#include <algorithm>

#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "factory/scene/CameraMovementController.h"
#include "factory/scene/ChapterCom.h"
#include "factory/scene/EmojiCom.h"
#include "factory/scene/MachineCom.h"
#include "factory/scene/ManagerCom.h"
#include "factory/scene/QuellanManagerCom.h"
#include "features/construction/scene/ConstructionCom.h"
#include "features/supermarket/scene/SupermarketCom.h"
#include "features/village/model/VillageHouseModel.h"
#include "features/village/scene/VillageHouseCom.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "scenes/S1.h"
#include "screens/hud/MainPanel.h"

namespace {

constexpr float kStopSeconds = 1;
constexpr float kTravelSeconds = 0.2f;

Ref<ManagerFigure> Named(const std::vector<Ref<QuellanManagerCom>>& figures, const std::string& name) {
    const auto found = std::ranges::find_if(figures, [&](const auto& figure) { return figure->Name == name; });
    return found == figures.end() ? nullptr : *found;
}

/// Empty when the manager's post is not in this scene.
Ref<ManagerFigure> FigureOf(const std::shared_ptr<ManagerModel>& manager, const ChapterCom& scene) {
    const PlayerModel& player = *DataStatic::player;
    const eManagerType type = manager->GetManagerType();
    // Village managers stand only in village chapters and the others only outside them, so a
    // mismatch means that there is no figure to visit here.
    if ((type == eManagerType::Village) != player.GetIsAtVillageChapter()) return nullptr;
    switch (type) {
        using enum eManagerType;
        case Transport: return Named(scene.transportManager, manager->GetName());
        case Selling: return Named(scene.sellingManager, manager->GetName());
        case Warehouse: return scene.warehouseManager;
        case Supermarket: return scene.supermarketCom ? scene.supermarketCom->SMManager : nullptr;
        case Construction:
            return scene.ConstructionCom ? scene.ConstructionCom->GetManagerComByName(manager->GetName()) : nullptr;
        case Village: {
            const auto house = player.GetVillageHouseByManager(manager);
            return house ? scene.GetVillageHouseCom(house->GetId())->Owner().GetComponentInChildren<ManagerFigure>()
                         : nullptr;
        }
        // The remaining types are found through the machine that the manager is assigned to;
        // without one there is no figure.
        default: {
            const auto machine = player.GetMachineByManager(manager);
            return machine ? scene.GetMachineById(machine->GetId())->managerCom : nullptr;
        }
    }
}

}  // namespace

void ManagerUnlockTour::Request(int managerId) {
    // If nothing waits or another panel is on top, kBegin does nothing, and the ids stay queued
    // for the next one.
    if (managerId != kBegin) {
        // This also covers the manager being visited, whose id leaves the queue only after the
        // stop.
        if (std::ranges::count(waiting_, managerId) == 0) waiting_.push_back(managerId);
    } else if (!waiting_.empty() && Mgr::uiMgr->IsTop<MainPanel>()) {
        VisitFirst();
    }
}

void ManagerUnlockTour::Advance(float seconds) {
    if (!secondsSpent_) return;
    *secondsSpent_ += seconds;
    // A lesson that starts meanwhile may need a tap on the main screen or on the scene.
    const bool isClear = Mgr::uiMgr->IsTop<MainPanel>();
    if (!isClear) touchMask_->SetActive(false);
    // The seconds go on counting beneath another panel, but the tour moves on only once the main
    // screen is on top again.
    if (!isClear || *secondsSpent_ < kStopSeconds) return;

    waiting_.pop_front();
    if (!waiting_.empty()) return VisitFirst();
    // Without a value Advance returns at once, until the next kBegin.
    secondsSpent_.reset();
    touchMask_->SetActive(false);
    CameraMovementController::ZoomCtr(false);
}

void ManagerUnlockTour::VisitFirst() {
    // Set before the figure is looked up, so a missing or inactive one still uses up its second,
    // and Advance then drops it like any other. Otherwise the tour would stop there.
    secondsSpent_ = 0;
    const Ref<ManagerFigure> figure =
        FigureOf(DataStatic::player->GetManagerById(waiting_.front()), *S1::inst->chapterCom);
    if (!figure || !figure->Owner().IsActive()) return;
    touchMask_->SetActive(true);
    CameraMovementController::MoveTo(figure->Owner().Position(), kTravelSeconds);
    CameraMovementController::ZoomCtr(true);
    if (figure->emojiCom) figure->emojiCom->PlayRandomEmoji();
}
