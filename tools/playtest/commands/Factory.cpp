// Short cuts that build the factory, and a watch over its carriers.

#include <fmt/ranges.h>

#include "../Play.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "factory/model/CenterMachineModel.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/ForkliftModel.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "factory/model/QuellanFieldModel.h"
#include "factory/model/TransportTruckModel.h"
#include "factory/scene/CameraMovementController.h"
#include "factory/scene/Cases.h"
#include "factory/scene/TransportTruckCom.h"
#include "factory/scene/WorkerCom.h"
#include "factory/scene/forklifts/ForkliftCom.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"

namespace {

// Every command here that builds or upgrades works on the player's current normal chapter, so the
// player's data must be loaded and hold such a chapter before one of them runs.
ChapterModel& Chapter() { return *DataStatic::player->GetCurrentNormalChapter(); }

// A machine that is already unlocked is passed over, so ids may repeat after `factory-machine` and
// `factory-full` may follow a partly built chapter.
void Build(MachineModel& machine) {
    if (!machine.IsUnlocked()) machine.UnLockMachine();
}

/// One truck, forklift or worker, and whether it has put a load down.
struct Carrier {
    // A delivery is the change from loaded to empty between two calls. With a load seen on one
    // call and gone on the next, the exchange yields true and the fresh reading false, so
    // `delivered` turns true and the `|=` keeps it so. A load taken and put down between two calls
    // goes unseen, hence the need to call this often.
    void Watch() { delivered |= std::exchange(wasLoaded, isLoaded()) && !isLoaded(); }

    // Names the carrier in the failure message of `factory-busy`.
    std::string path;
    // Asks the live component each time; what counts as a load differs by kind of carrier.
    std::function<bool()> isLoaded;
    // Starts false even for a carrier that is already loaded. The first Watch() only records that
    // load, and a later one counts its delivery.
    bool wasLoaded = false;
    bool delivered = false;
};

/// Those of the production chain: not the forklifts that wait for a customer's order.
std::vector<Carrier> FindCarriers() {
    // The three kinds share no loaded state of their own, so each is wrapped with its own test for
    // a load.
    std::vector<Carrier> carriers;
    for (const auto& truck : Scene::FindAll<TransportTruckCom>()) {
        carriers.push_back({truck->Owner().Path(), [truck] { return truck->IsQuellanFull(); }});
    }
    for (const auto& forklift : Scene::FindAll<ForkliftCom>()) {
        // Dispatch forklifts are told apart by their place in the scene alone, so renaming that
        // node would bring them into the watch.
        if (forklift->Owner().Path().find("/Dispatch/") != std::string::npos) continue;
        carriers.push_back({forklift->Owner().Path(), [forklift] { return forklift->GetCurrentCaseNum() > 0; }});
    }
    for (const auto& worker : Scene::FindAll<WorkerCom>()) {
        // A worker with an empty provider list is left out, so `factory-busy` does not wait for
        // it.
        if (worker->providers.empty()) continue;
        // The worker's load is read from its case object, which is active while something is
        // carried.
        carriers.push_back({worker->Owner().Path(), [worker] { return worker->caseObj->IsActiveSelf(); }});
    }
    return carriers;
}

}  // namespace

PLAYTEST_COMMAND(FactoryMachine, "factory-machine") {
    while (words.Left() > 0) Build(*Chapter().GetMachineModelById(words.Integer()));
    play.Step();
}

// The chapter to unlock is picked by index, while the info handed to it comes from the current
// chapter. The result is saved at once.
PLAYTEST_COMMAND(FactoryChapter, "factory-chapter") {
    DataStatic::player->GetChapterModelByIndex(words.Integer())->UnlockChapter(Chapter().GetChapterInfo());
    DataStatic::player->Save();
}

PLAYTEST_COMMAND(FactoryStart, "factory-start") {
    Chapter().AddTransportTrucks();
    Chapter().AddForkliftByForkliftId(ForkliftKind::ToWashers);
    play.Step();
}

// Takes an optional speed level for the machines, 0 if none is given, and raises the rest of the
// current chapter to fixed levels.
PLAYTEST_COMMAND(FactoryFull, "factory-full") {
    constexpr int kForkliftLevel = 10;
    ChapterModel& chapter = Chapter();
    const int speedLevel = words.Left() > 0 ? words.Integer() : 0;
    for (const auto& machine : chapter.machines) {
        Build(*machine);
        machine->SetSpeedLv(speedLevel);
    }
    for (const auto& field : chapter.quellanFields) field->SetUnlocked(true);
    for (const auto& truck : chapter.transportTrucks) truck->SetUnlocked(true);
    for (const auto* kind :
         {&chapter.step1Forklifts, &chapter.step2Forklifts, &chapter.step5Forklifts, &chapter.step6Forklifts}) {
        // The level is set on every forklift of these four steps, but only the locked ones are
        // unlocked.
        for (const auto& forklift : *kind) {
            forklift->SetLv(kForkliftLevel);
            if (!forklift->IsUnlocked()) forklift->Unlock();
        }
    }
    chapter.centerMachine->SetCaseNumLv(chapter.centerMachine->GetMaxCaseNum());
    play.Step();
}

// Gives one used card to each manager that is still locked. The comparison goes by enum value, so
// types from Village upwards are left out, and a new enum entry before it would be included.
PLAYTEST_COMMAND(FactoryStaff, "factory-staff") {
    for (const auto& manager : DataStatic::player->GetAllManager()) {
        if (!manager->IsUnlocked() && manager->GetManagerType() < eManagerType::Village) manager->SetUsedCardNum(1);
    }
    play.Step();
}

PLAYTEST_COMMAND(FactoryBusy, "factory-busy") {
    const double seconds = words.Number();
    for (const int kind : Goods::Finished) DataStatic::player->AddWarehouseProp(kind, 0);
    // The list is taken once, so a carrier that appears during the wait is not watched.
    std::vector<Carrier> carriers = FindCarriers();
    const auto allDelivered = [&] {
        // Every carrier is polled before any verdict. Polling inside all_of would stop at the
        // first idle one and miss what those after it put down. With no carriers at all the
        // condition holds at once.
        for (Carrier& carrier : carriers) carrier.Watch();
        return std::ranges::all_of(carriers, &Carrier::delivered);
    };
    if (play.WaitUntil(allDelivered, seconds)) return;

    // Time ran out, so the message names those still without a delivery.
    std::vector<std::string> idle;
    for (const Carrier& carrier : carriers) {
        if (!carrier.delivered) idle.push_back(carrier.path);
    }
    throw StepFailure(fmt::format("these delivered nothing: {}", fmt::join(idle, ", ")));
}

// Moves over the ground plane with a tween of no duration; an optional third number sets the
// orthographic size, where a smaller one shows less of the scene.
PLAYTEST_COMMAND(Look, "look") {
    const float x = words.Float();
    const float z = words.Float();
    CameraMovementController::Inst().MoveTween({x, 0, z}, 0);
    if (words.Left() > 0) Camera::Main()->orthographicSize = words.Float();
    play.Step();
}

// Hands over the price of a chapter without unlocking it, so that the script can still buy it
// through the game.
PLAYTEST_COMMAND(AffordChapter, "afford-chapter") {
    const auto chapter = DataStatic::player->GetChapterModelByIndex(words.Integer());
    if (!chapter) throw StepFailure("there is no such chapter");
    DataStatic::player->AddProp(chapter->GetUnlockCostProps(), false);
    play.Step();
}
