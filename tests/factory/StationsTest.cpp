/*
 * Runs the stations, trucks, forklifts and helicopter of a whole factory and checks the money,
 * timing and case counts that come out. Tests change the models, the scene follows, and the
 * results are read back from the player's balance, the records, the piles or a spy on an event.
 * Balances are compared with one read before the action, so that what was earned earlier does not
 * matter. Where one station or vehicle is measured, the other carriers are stopped first, because
 * their work would pay into the same balance.
 */
#include "FactoryFloor.h"
#include "engine/motion/BoxCollider.h"
#include "engine/motion/Spline.h"
#include "factory/model/CenterMachineModel.h"
#include "factory/model/ForkliftModel.h"
#include "factory/model/HarvesterModel.h"
#include "factory/model/ManagerModel.h"
#include "factory/model/QuellanFieldModel.h"
#include "factory/model/TransportTruckModel.h"
#include "factory/scene/BaseMachineCom.h"
#include "factory/scene/BasePileCom.h"
#include "factory/scene/CenterMachineCom.h"
#include "factory/scene/HarvesterCom.h"
#include "factory/scene/QuellanFieldCom.h"
#include "factory/scene/QuellanManagerCom.h"
#include "factory/scene/TransportTruckCom.h"
#include "factory/scene/WorkerCom.h"
#include "factory/scene/forklifts/ForkliftCom.h"
#include "framework/services/Mgr.h"
#include "framework/ui/IUIManager.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/StringUtils.h"
#include "player/PlayerRecordModel.h"
#include "save/PlayerInfo.h"
#include "services/ads/panels/HelicopterPanel.h"
#include "support/game/EventSpy.h"

namespace {

using testing::ElementsAre;

TEST_F(FactoryFloor, AMachinePaysOnceForACaseAndRefusesAnotherMeanwhile) {
    StopCarriers();
    const auto mesh = Find<BaseMachineCom>("Hall/Machine_Wash1/Stage1");
    const BigInt before = Player().GetCurrentMoney();
    // Starts a cycle, so that one second later the stage is still busy and has to refuse.
    mesh->Receive(1, {});
    RunSeconds(1);
    EXPECT_FALSE(mesh->CanReceive());
    // Hands over a case in spite of the refusal. The wait that follows lasts three full cycles,
    // long enough for a second payment or a second case to show up if this one were accepted.
    mesh->Receive(1, {});
    RunSeconds(3 * mesh->GetFullSec());
    EXPECT_EQ(Player().GetCurrentMoney(), before + Player().GetMachineIncomeIncludeManagerByMachineID(0));
    EXPECT_EQ(scene->GetMachineById(0)->middlePile->CaseNum(), 1);
}

// Fed from full piles, a machine makes a case in the seconds its model says, its worker's trips, its clips and the
// hand-over of each case included: a washer, whose worker may walk to any of three piles, and a packer, whose worker
// walks farthest, both also where the clips must play faster to fit, and at the top speed level, where the worker must
// run.
TEST_F(FactoryFloor, AFedMachineMakesACaseInTheSecondsItsModelSays) {
    struct Run {
        int machineId;
        std::string_view station, piles;
        int speedLevel;
    };
    const Run runs[] = {
        {0, "Hall/Machine_Wash1", "Hall/WashPiles", 0},
        {0, "Hall/Machine_Wash1", "Hall/WashPiles", 30},
        {8, "Hall/ProductLine1/Machine_Pack", "Hall/ProductLine1/Machine_Fry/OutPile", 50},
        // The quickest case: the second washer's farthest pile, and the packer.
        {1, "Hall/Machine_Wash2", "Hall/WashPiles", 70},
        {8, "Hall/ProductLine1/Machine_Pack", "Hall/ProductLine1/Machine_Fry/OutPile", 70},
    };
    for (const bool accelerated : {false, true}) {
        if (accelerated) Player().AddBuff(BuffInfo::GetNew(BuffType::Accel, 3600));
        for (const Run& run : runs) {
            SCOPED_TRACE(testing::Message()
                         << run.station << " at speed level " << run.speedLevel << (accelerated ? ", sped up" : ""));
            MachineModel& machine = *Chapter().GetMachineModelById(run.machineId);
            if (!machine.IsUnlocked()) machine.UnLockMachine();
            machine.SetSpeedLv(run.speedLevel);
            // Also stops the feeder that the previous run switched on. Only this run's feeder is
            // then enabled, so that the money earned can be counted as this station's cases.
            StopCarriers();
            Find<WorkerCom>(std::string(run.station) + "/Feeder")->SetEnabled(true);
            // Tops the piles up before each cycle, so that a lack of cases never slows the
            // station.
            const auto fill = [&] {
                for (const auto& pile : Find(run.piles)->GetComponentsInChildren<BasePileCom>())
                    pile->SetCurrentNum(12);
            };
            // The player's animation speed shortens the time expected for a case, so the
            // accelerated round has to keep a faster pace.
            const float seconds = machine.GetCurrentLvSecPerCase() / Player().GetAnimSpeed();
            const BigInt perCase = Player().GetMachineIncomeIncludeManagerByMachineID(run.machineId);
            // The balance also holds money earned at other rates, so a single reading means
            // nothing. Only the difference between two readings gives a number of cases.
            const auto made = [&] { return (Player().GetCurrentMoney() / perCase).ToInt64(); };

            fill();
            // Two cycles and six seconds let the worker and the machine get into step before
            // counting begins.
            RunSeconds(2 * seconds + 6);
            const std::int64_t before = made();
            constexpr int kCases = 20;
            for (int i = 0; i < kCases; ++i) {
                fill();
                RunSeconds(seconds);
            }
            // The count may start or end in the middle of a cycle, so one case either way is
            // allowed: 19 to 21 for twenty cycles.
            EXPECT_GE(made() - before, kCases - 1) << "a case every " << seconds << " s";
            EXPECT_LE(made() - before, kCases + 1);
        }
    }
}

TEST_F(FactoryFloor, AStationAccountsForEverySecondAndForEachCaseThatItPaidFor) {
    const Ref<MachineCom> station = scene->GetMachineById(0);
    const MachineCom::Tally& tally = station->GetTally();
    // Adds up the seconds of all the machine states, so time that was booked twice or not at all
    // shows as a difference from the clock.
    const auto total = [&] {
        double seconds = 0;
        for (const MachineState state : EnumValues<MachineState>()) seconds += tally.time.Seconds(state);
        return seconds;
    };
    // Its feeder alone carries, and three cases are all that it finds.
    StopCarriers();
    Find<BaseFSMCom>("Hall/Machine_Wash1/Feeder")->SetEnabled(true);
    // The station goes on again together with its feeder, after StopCarriers.
    station->SetEnabled(true);
    const auto piles = Find("Hall/WashPiles")->GetComponentsInChildren<BasePileCom>(true);
    for (const auto& pile : piles) pile->SetCurrentNum(pile == piles.front() ? 3 : 0);
    // Both starting values are read at the same moment, since the tally may already hold time from
    // before.
    const double start = Clock::Time(), before = total();
    const BigInt money = Player().GetCurrentMoney();
    ASSERT_TRUE(RunUntil([&] { return tally.casesMade == 3 && tally.time.Current() == MachineState::Starved; }, 120));
    // Lets the starved state run on, so that the total must include the time of a state that has
    // not ended yet.
    RunSeconds(5);

    EXPECT_NEAR(total() - before, Clock::Time() - start, 1e-6) << "every second goes to one state";
    EXPECT_EQ(Player().GetCurrentMoney(), money + 3 * Player().GetMachineIncomeIncludeManagerByMachineID(0));
    // A cycle, its clips included, takes the machine's seconds a case.
    const float cycle = station->model->GetCurrentLvSecPerCase();
    const auto inCycle = [&] {
        return tally.time.Seconds(MachineState::Entering) + tally.time.Seconds(MachineState::Working) +
               tally.time.Seconds(MachineState::Leaving);
    };
    // Three cases take three cycles, with 0.05 s allowed for each. Fetching and handing in are
    // left out of the sum, as they are not part of a cycle here.
    EXPECT_NEAR(inCycle(), 3 * cycle, 3 * 0.05);
    for (const MachineState state : {MachineState::Entering, MachineState::Leaving, MachineState::Fetching,
                                     MachineState::HandingIn, MachineState::Starved}) {
        EXPECT_GT(tally.time.Seconds(state), 0) << EnumName(state);
    }
    // The feeder was enabled before the count began, so no time may be booked as lacking a worker.
    EXPECT_EQ(tally.time.Seconds(MachineState::NoWorker), 0);
    EXPECT_EQ(tally.casesLost, 0);
}

TEST_F(FactoryFloor, ASpeedUpgradeKeepsARunningAcceleration) {
    const auto mesh = Find<BaseMachineCom>("Hall/Machine_Wash1/Stage2");
    MachineModel& washer = *Chapter().GetMachineModelById(0);
    Player().AddBuff(BuffInfo::GetNew(BuffType::Accel, 10));
    // Changes the level while the ten-second acceleration is running. The new duration must be
    // halved at once, and return to its full length when the buff has run out after eleven
    // seconds.
    washer.SetSpeedLv(25);
    EXPECT_TRUE(mesh->Owner().IsActive());
    EXPECT_FLOAT_EQ(mesh->targetDuration, washer.GetCurrentLvSecPerCase() / 2);
    RunSeconds(11);
    EXPECT_FLOAT_EQ(mesh->targetDuration, washer.GetCurrentLvSecPerCase());
}

TEST_F(FactoryFloor, AStationFollowsItsModelEvenAfterTheModelsAreRebuilt) {
    const auto station = Find("Hall/ProductLine1/Machine_Cut");
    // Replaces the models before anything is changed. The changes below are made on the new ones,
    // so a station still listening to the old ones would show none of them.
    Player().UpdateMachineModel();
    EXPECT_TRUE(station->Find("Sign/NotYet")->IsActive());
    EXPECT_FALSE(Find("Hall/ProductLine2/Machine_Cut/Sign")->IsActive()) << "not on offer in the first chapter";
    Chapter().GetMachineModelById(0)->SetIncomLv(25);
    EXPECT_TRUE(station->Find("Sign/Ready")->IsActive());

    const auto manager = Player().GetManagerByTypeAndLineId(eMachineType::Cut, 1);
    // A manager who is in use must not appear at a machine that is not built yet. Building the
    // machine brings the figure out.
    manager->SetUsedCardNum(1);
    EXPECT_FALSE(station->Find("Manager")->IsActive());
    Build(2);
    EXPECT_TRUE(station->Find("Manager/Looks/" + manager->GetName())->IsActive());

    Build(1);
    EXPECT_TRUE(scene->step2forklifts[1]->Owner().IsActive()) << "the second washer brings its forklift";
}

TEST_F(FactoryFloor, EachTruckloadPaysAtTheFieldAndAtTheCenterAndGivesItsCases) {
    StopCarriers("Hall");
    // Sets three cases for a truckload, which is the number that the record of produced cases must
    // show at the end.
    Chapter().centerMachine->SetCaseNumLv(3);
    Chapter().AddTransportTrucks();
    const BigInt before = Player().GetCurrentMoney();
    const EventSpy payments(Events::OnMoneyEff);
    // One truckload is paid twice, at the field and at the center. Waiting for exactly two
    // payments ends the run before another load adds to the balance.
    ASSERT_TRUE(RunUntil([&] { return payments.heard.size() == 2; }, 60));
    EXPECT_EQ(Player().GetCurrentMoney(), before + Chapter().quellanFields[0]->harvester->GetCurrentLvIncome() +
                                              Chapter().centerMachine->GetCurrentLvIncome(17));
    EXPECT_EQ(DataStatic::playerRecord->GetProducedQuellanNum(), 3);
}

TEST_F(FactoryFloor, TheFirstTruckAndForkliftStopWhereTheTutorialWaitsForThem) {
    // Counts down the frames in which the vehicle is within 2 units of the stop, and succeeds when
    // the wanted seconds are used up. The frames need not follow one another. Time spent at a stop
    // before its own check begins is not counted.
    const auto dwellsAt = [](const SceneObject& vehicle, Vec3 stop, float seconds) {
        return RunUntil(
            [&] {
                if (glm::distance(vehicle.Position(), stop) < 2) seconds -= kTestFrameSeconds;
                return seconds <= 0;
            },
            45);
    };
    Chapter().AddTransportTrucks();
    EXPECT_TRUE(dwellsAt(scene->GetTransportTruckById(0)->Owner(), {-4, 1, -50}, 0.4f));
    Chapter().AddForkliftByForkliftId(ForkliftKind::ToWashers);
    EXPECT_TRUE(dwellsAt(scene->GetForkliftByForkliftId(1)->Owner(), {47, 0, -13}, 1));
    EXPECT_TRUE(dwellsAt(scene->GetForkliftByForkliftId(6)->Owner(), {45, 0, 62}, 4));
}

TEST_F(FactoryFloor, InAFullFactoryNoVehicleDrivesThroughABuildingAndNoLoadIsLost) {
    for (const auto& machine : Chapter().machines) {
        if (!machine->IsUnlocked()) machine->UnLockMachine();
    }
    for (const auto& field : Chapter().quellanFields) field->SetUnlocked(true);
    for (const auto& truck : Chapter().transportTrucks) truck->SetUnlocked(true);
    // Kind 1 is listed four times in order to add four forklifts of it, which makes the traffic
    // denser.
    for (const int kind : {1, 1, 1, 1, 4, 5}) Chapter().AddForkliftByForkliftId(kind);
    // With one case to a load, the number of unloads and the number of cases produced can be
    // compared directly.
    Chapter().centerMachine->SetCaseNumLv(1);

    std::vector<Ref<BoxCollider>> buildings = {Find<BoxCollider>("CenterMachine"), Find<BoxCollider>("Office/Building"),
                                               Find<BoxCollider>("Warehouse/Building")};
    for (const auto& station : Scene::FindAll<MachineCom>()) buildings.push_back(station->GetComponent<BoxCollider>());
    const auto vehicles = Scene::FindAll<BaseCarCom>();
    const EventSpy unloads(Events::OnTruckUnloadQuellans);
    std::string crash;
    RunUntil(
        [&] {
            for (const auto& vehicle : vehicles) {
                for (const auto& building : buildings) {
                    // Tests each vehicle against each building at every poll. The first frame with
                    // an overlap ends the run, and the path of both parties is kept for the
                    // failure message.
                    if (!building->Overlaps(*vehicle->GetComponent<BoxCollider>())) continue;
                    crash = vehicle->Owner().Path() + " hit " + building->Owner().Path();
                }
            }
            return !crash.empty();
        },
        240);
    EXPECT_EQ(crash, "");

    // Read before the trucks are switched off. The ten seconds that follow let cases already
    // unloaded get through, while no truck can add another.
    const int loads = static_cast<int>(unloads.heard.size());
    for (const auto& truck : scene->centerMachine->transPortTrucks) truck->Owner().SetActive(false);
    RunSeconds(10);
    // Without a good number of loads, the equality below could hold for a factory that stood
    // still.
    EXPECT_GT(loads, 20);
    EXPECT_EQ(DataStatic::playerRecord->GetProducedQuellanNum(), loads);
}

TEST_F(FactoryFloor, TrucksQueueAtTheCenterMachineWithoutDrivingIntoEachOther) {
    for (const auto& field : Chapter().quellanFields) field->SetUnlocked(true);
    for (const auto& truck : Chapter().transportTrucks) truck->SetUnlocked(true);
    const auto& trucks = scene->centerMachine->transPortTrucks;
    const Vec3 pit =
        scene->centerMachine->transportSpline->PointPosition(CenterMachineCom::TRANSPORT_TRUCK_UNLOAD_POS_ID);
    const auto isAtPit = [&](const auto& truck) { return glm::distance(truck->Owner().Position(), pit) < 2; };
    const EventSpy unloads(Events::OnTruckUnloadQuellans);
    // Success would mean two trucks within 2 units of the unloading point at once, so the run must
    // last its full 180 seconds without it.
    EXPECT_FALSE(RunUntil([&] { return std::ranges::count_if(trucks, isAtPit) > 1; }, 180));
    // More than three unloads a truck on average show that the queue keeps moving, and does not
    // avoid collisions by standing still.
    EXPECT_GT(unloads.heard.size(), 3 * trucks.size());
}

TEST_F(FactoryFloor, ForkliftsQueueAtAFullWarehouseAndGoOnWhenThereIsRoom) {
    Build(2);
    Chapter().AddForkliftByForkliftId(ForkliftKind::FirstWarehouse);
    StopCarriers("Hall");
    const auto& forklifts = scene->wareHouse1forklifts;
    const auto isLoaded = [](const auto& forklift) { return forklift->GetCurrentCaseNum() > 0; };
    const auto bothLoaded = [&] {
        // Refills the out pile at each poll, so that the first forklift cannot leave the second
        // without a load.
        scene->GetMachineById(2)->outPile->SetCurrentNum(12);
        return std::ranges::all_of(forklifts, isLoaded);
    };
    ASSERT_TRUE(RunUntil(bothLoaded, 60));
    // The warehouse is filled only after both forklifts carry cases, so that both arrive with
    // nowhere to put them.
    SetStock({36, 0, 0});
    RunSeconds(40);
    // Waiting forklifts have to stand behind one another and not on the same spot.
    EXPECT_GT(glm::distance(forklifts[0]->Owner().Position(), forklifts[1]->Owner().Position()), 2);

    SetStock({0, 0, 0});
    for (const auto& forklift : forklifts) EXPECT_TRUE(RunUntil([&] { return !isLoaded(forklift); }, 40));
}

TEST_F(FactoryFloor, TheHelicopterLiftsHalfOfEachStageAndShowsAnEmptyStageAsZero) {
    Build(2);
    StopCarriers();
    SetStock({7, 5, 0});
    Find<BasePileCom>("Hall/ProductLine1/Machine_Cut/InPile")->SetCurrentNum(5);
    Find<BasePileCom>("Hall/WashPiles/Pile3")->SetCurrentNum(0);
    Find<BasePileCom>("Yard/QuellanCasePiles/Pile0")->SetCurrentNum(3);
    Find<BasePileCom>("Yard/QuellanCasePiles/Pile1")->SetCurrentNum(6);
    const BigInt price = NumberUtils::Mutifloat(Player().GetSumIncome(), 0.156f);
    const BigInt before = Player().GetCurrentMoney();

    const EventSpy hovering(Events::OnShowHelicopterBtn_Delay);
    EvtDispatcher::Trigger(Events::OnShowHelicopter);
    ASSERT_TRUE(RunUntil([&] { return !hovering.heard.empty(); }, 20));
    HelicopterPanel::OpenUI();
    const auto offer = Mgr::uiMgr->Get<HelicopterPanel>();
    // The offer halves each heap by itself and rounds down: 7 and 5 in the warehouse, 5 at the
    // line, 3 and 6 in the yard give 3 + 2 + 2 + 1 + 3 = 11 cases.
    EXPECT_EQ(offer->m_panel->Num->GetText(), StringUtils::GetNumStr(price * (3 + 2 + 2 + 1 + 3)));

    // The spies are set up before the move is triggered, so that they hear the first payment and
    // the first change of state.
    const EventSpy effects(Events::OnMoneyEff);
    const EventSpy state(Events::OnChangeHelicopterState);
    EvtDispatcher::Trigger(Events::OnHelicopterMove);
    // The offer's time may run out just after it was taken.
    RunSeconds(1);
    EvtDispatcher::Trigger(Events::OnBackHelicopter);
    // A last state event with false as its first value ends the wait. The list is tested for being
    // empty first, because back() needs an element.
    ASSERT_TRUE(RunUntil([&] { return !state.heard.empty() && !state.heard.back().Get<bool>(0); }, 90));
    std::vector<std::string> totals;
    for (const Payload& effect : effects.heard) {
        // Only events with three values are read here, with the paid amount as text in the second.
        // Others of the same name are passed over.
        if (effect.Count() == 3) totals.push_back(effect.Get<std::string>(1));
    }
    const auto paid = [&](int cases) { return StringUtils::GetNumStr(price * cases); };
    // Payment halves the total of a stage: 12 stored cases give 6, the line's 5 give 2, the empty
    // wash pile gives 0 and the yard's 9 give 4. The empty stage still has to report its "0".
    EXPECT_THAT(totals, ElementsAre(paid(6), paid(2), "0", paid(4)));
    EXPECT_EQ(Player().GetCurrentMoney(), before + price * 12);
    // All six cases from the warehouse come off the first kind, so 7 falls to 1 and the 5 fried
    // cases stay.
    EXPECT_THAT(SavedStock(), ElementsAre(1, 5, 0));
}

}  // namespace
