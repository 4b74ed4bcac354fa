/*
 * Runs the purchases made in the current normal chapter: machines, trucks, fields, forklifts, the
 * center machine and harvesters. Each one opens a ledger scope, tests the price with CanAfford,
 * then pays and changes the model; some go on to inform missions or raise an event. Machine
 * upgrades test the full price but pay a discounted one, and IncomeLevelsWithin must follow the
 * same rule to predict them. The getters at the end answer for the same chapter, so their results
 * change when the player moves to another.
 */
#include "data/Const.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "factory/model/CenterMachineModel.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/ForkliftModel.h"
#include "factory/model/MachineModel.h"
#include "factory/model/QuellanFieldModel.h"
#include "factory/model/SkillModel.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/services/Mgr.h"
#include "framework/utils/NumberUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "progression/model/MissionManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr int kIncomeMilestoneLevels = 25;
constexpr int kSpeedMilestoneLevels = 5;
constexpr int kTruckMissionParam = 1;

void ReportMilestone(const char* track, const MachineModel& machine, int level, int every) {
    // Reports round levels only: with a step of 25, levels 25 and 50 are sent and 26 is not. The
    // step must not be 0.
    if (level % every == 0) Mgr::analyMgr->Event(Format(Const::LVL_ITEM, track, machine.GetAssetName(true), level));
}

/// All harvesters share a level, so the first one speaks for them. Null while no field is unlocked.
std::shared_ptr<HarvesterModel> LeadHarvester(const ChapterModel& chapter) {
    const auto field = FirstWhere(chapter.quellanFields, &QuellanFieldModel::IsUnlocked);
    return field ? field->harvester : nullptr;
}

}  // namespace

// Tests the price and counts the upgrade in the daily record, but takes no money. A caller that
// gets true must go on to PayMachineUpgrade.
bool PlayerModel::BeginMachineUpgrade(const BigInt& price) {
    if (!CanAfford(price)) {
        Log::Error("hasn't check if money enough!");
        return false;
    }
    DataStatic::playerRecord->RecordUpgradeMachine_Daily();
    return true;
}

// The full price must be there, but the village's discount stays in the player's pocket.
void PlayerModel::PayMachineUpgrade(const BigInt& price) { Pay(MachineUpgradePaid(price)); }

BigInt PlayerModel::MachineUpgradePaid(const BigInt& price) const {
    // The discounts of the villages are added up and taken off 1: with 0.1 and 0.05 the factor is
    // 0.85, so a price of 1000 costs 850.
    return NumberUtils::Mutifloat(price, 1 - GetAllVillagePlusBySkillType(SkillType::AllUpCostDescrease));
}

// Counts how many income levels the money would buy, by playing the purchases through on its own
// copy of the amount. It stops at the maximum level or at the first price that is out of reach.
int PlayerModel::IncomeLevelsWithin(const MachineModel& machine, BigInt money) const {
    int level = machine.GetIncomeLv();
    for (; level < machine.GetMaxIncomeLv() && money >= machine.GetLvIncomeCost(level); ++level) {
        // Tests the full price but subtracts the discounted one, as a real upgrade does. With 290,
        // a discount of 0.1 and prices of 100, 200 and 300, it goes 290 - 90 = 200, then 200 - 180
        // = 20, and returns 2. Subtracting full prices would leave 190 and return 1.
        money -= MachineUpgradePaid(machine.GetLvIncomeCost(level));
    }
    return level - machine.GetIncomeLv();
}

void PlayerModel::UpgradeMachineInCome(int id) {
    const auto machine = GetMachineById(id);
    if (!machine) return;
    const int level = machine->GetIncomeLv() + 1;
    const Ledger::SourceScope source(Ledger::Source::MachineLevel, id, level);
    // Read before the level is raised and kept, so setting the level ahead of the payment does not
    // change what is paid.
    const BigInt price = machine->GetCurrentLvIncomeCost();
    if (!BeginMachineUpgrade(price)) return;

    machine->SetIncomLv(level);
    PayMachineUpgrade(price);
    ReportMilestone("Income", *machine, level, kIncomeMilestoneLevels);
    // Missions get the level reached, not a step of one.
    MissionManager::Inst().UpdateMissionCurrentValueByType(eMissionType::UpGrade, eMissionChildType::Machine, id,
                                                           level);
}

// Follows the income upgrade with its own level, price and milestone step, but reports nothing to
// missions.
void PlayerModel::UpgradeMachineSpeed(int id) {
    const auto machine = GetMachineById(id);
    if (!machine) return;
    const int level = machine->GetSpeedLv() + 1;
    const Ledger::SourceScope source(Ledger::Source::SpeedLevel, id, level);
    const BigInt price = machine->GetCurrentLvSecPerCaseCost();
    if (!BeginMachineUpgrade(price)) return;

    PayMachineUpgrade(price);
    machine->SetSpeedLv(level);
    ReportMilestone("Speed", *machine, level, kSpeedMilestoneLevels);
}

void PlayerModel::UnlockMachineById(int id) {
    const auto machine = GetMachineById(id);
    if (!machine) return;
    const Ledger::SourceScope source(Ledger::Source::MachineUnlock, id, machine->GetIncomeLv());
    if (!CanAfford(machine->GetUnlockCost())) return;
    machine->UnLockMachine();
    // The price is asked for again after the unlock, so GetUnlockCost must give the same answer
    // for a locked and an unlocked machine. The village discount does not apply here.
    Pay(machine->GetUnlockCost());
    MissionManager::Inst().UpdateMissionCurrentValueByType(eMissionType::UnLock, eMissionChildType::Machine, id, 1);
}

void PlayerModel::BuyTransportTruck() {
    const Ledger::SourceScope source(Ledger::Source::Truck);
    const auto chapter = GetCurrentNormalChapter();
    // Taken before the truck is added. With 2 owned, the price is looked up for 2 and missions are
    // told 3.
    const int owned = chapter->GetTransportTruckNum();
    const BigInt price = chapter->GetTransportExpansionCost(owned);
    if (!CanAfford(price)) return;
    Pay(price);
    chapter->AddTransportTrucks();
    MissionManager::Inst().UpdateMissionCurrentValueByType(eMissionType::UnLock, eMissionChildType::Vechicle,
                                                           kTruckMissionParam, owned + 1);
}

void PlayerModel::BuyQuellanfield(int id) {
    const Ledger::SourceScope source(Ledger::Source::Field, id);
    const auto field = GetCurrentNormalChapter()->GetQuellanFieldById(id);
    // An unknown field and a lack of money both end here without a log entry.
    if (!field || !CanAfford(field->GetUnlockPrice())) return;
    // The field is unlocked before the payment, so its price must not depend on whether it is
    // unlocked.
    field->SetUnlocked(true);
    Pay(field->GetUnlockPrice());
    MissionManager::Inst().AddMissionCurrentValueByType(eMissionType::UnLock, eMissionChildType::QuellanField, id);
}

void PlayerModel::UpgradeForkliftLvByForkliftId(int kind, int lv) {
    const Ledger::SourceScope source(Ledger::Source::Forklift, kind, lv);
    const auto chapter = GetCurrentNormalChapter();
    const auto forklift = chapter->GetForkliftModelByForkliftId(kind);
    // The price comes from the forklift's current level and not from lv, so the two agree when lv
    // is the next level.
    if (!forklift || !CanAfford(forklift->GetCurrentLvUpgradeCost())) return;
    // Must come before the level is set, since the cost is asked for again here and belongs to the
    // current level.
    Pay(forklift->GetCurrentLvUpgradeCost());
    chapter->SetForkliftLvByForkliftId(kind, lv);
}

void PlayerModel::AddForkliftLvByForkliftId(int kind) {
    const Ledger::SourceScope source(Ledger::Source::Forklift, kind);
    const auto chapter = GetCurrentNormalChapter();
    const auto forklift = chapter->GetForkliftModelByForkliftId(kind);
    if (!forklift) return;
    // The price depends on how many forklifts of this kind the chapter already has, so it is read
    // before one is added.
    const BigInt price = forklift->GetNextQuantityCost(chapter->GetForkliftNumByForkliftId(kind));
    if (!CanAfford(price)) return;
    Pay(price);
    chapter->AddForkliftByForkliftId(kind);
}

void PlayerModel::UpgradeCenterMachineCasePerTruck() {
    const auto center = GetCurrentNormalChapter()->centerMachine;
    // The center machine is reached without an id, so -1 is passed in that place.
    const Ledger::SourceScope source(Ledger::Source::Centre, -1, center->GetCaseNumLv() + 1);
    // Price and level are both read before the change. If the money is short, the level stays but
    // the event below is still raised.
    if (const BigInt price = center->GetCurrentLvCasePerTruckCost(); CanAfford(price)) {
        Pay(price);
        center->SetCaseNumLv(center->GetCaseNumLv() + 1);
    }
    EvtDispatcher::Trigger(Events::UpdateCenterMachineInfo);
}

// Same flow as the upgrade above, on the separate income level.
void PlayerModel::UpgradeCenterMachineIncome() {
    const auto center = GetCurrentNormalChapter()->centerMachine;
    const Ledger::SourceScope source(Ledger::Source::Centre, -1, center->GetIncomeLv() + 1);
    if (const BigInt price = center->GetCurrentLvIncomeCost(); CanAfford(price)) {
        Pay(price);
        center->SetIncomeLv(center->GetIncomeLv() + 1);
    }
    EvtDispatcher::Trigger(Events::UpdateCenterMachineInfo);
}

void PlayerModel::UpgradeHarvesterLv() {
    const auto chapter = GetCurrentNormalChapter();
    const auto lead = LeadHarvester(*chapter);
    // The scope is opened before the null check, so it needs a level even without a harvester: -1
    // then.
    const Ledger::SourceScope source(Ledger::Source::Harvester, -1, lead ? lead->GetLv() + 1 : -1);
    if (!lead || !CanAfford(lead->GetCurrentLvIncomeCost())) {
        Log::Warning("Upgrade failed: insufficient resources");
        return;
    }
    // Paid before the loop, because the lead harvester is among those raised and its cost would
    // then be that of the next level.
    Pay(lead->GetCurrentLvIncomeCost());
    // One payment raises the harvester of every unlocked field by one, which keeps their levels
    // equal. Locked fields are left out.
    for (const auto& field : AllWhere(chapter->quellanFields, &QuellanFieldModel::IsUnlocked)) {
        field->harvester->SetLv(field->harvester->GetLv() + 1);
    }
    // Listeners to this truck event are told about harvester upgrades as well.
    EvtDispatcher::Trigger(Events::OnUpdateTransportTruckLv);
}

std::shared_ptr<MachineModel> PlayerModel::GetMachineById(int id) const {
    auto machine = FirstWith(GetCurrentNormalChapter()->machines, &MachineModel::GetId, id);
    if (!machine) Log::Error(fmt::format("wrong id:{}", id));
    return machine;
}

ModelList<MachineModel> PlayerModel::GetAllMachine() const { return GetCurrentNormalChapter()->machines; }

// Follows the machine's front machine id within the chapter. Unlike GetMachineById it logs nothing
// when no machine has that id, so null is a normal answer.
std::shared_ptr<MachineModel> PlayerModel::GetPrevMachineModel(const std::shared_ptr<MachineModel>& machine) const {
    return FirstWith(GetCurrentNormalChapter()->machines, &MachineModel::GetId, machine->GetFrontMachineId());
}

ModelList<MachineModel> PlayerModel::GetMachineInLine(int line) const {
    auto machines = AllWhere(GetAllMachine(), [&](const MachineModel& machine) {
        // Relies on the order of eMachineType: Wash and the types before it are left out, and the
        // sort below puts the rest in enum order. Moving an enum value changes both.
        return machine.GetPositionId() == line && machine.GetMachineType() > eMachineType::Wash;
    });
    // Sorts the filtered list, so the chapter's own order of machines stays untouched.
    std::ranges::sort(machines, {}, &MachineModel::GetMachineType);
    return machines;
}

int PlayerModel::GetCurrentUnlockedQuellanFieldsNum() const {
    return CountUnlocked(GetCurrentNormalChapter()->quellanFields);
}

int PlayerModel::GetCurrentUnlockedTransportTruckNum() const {
    return GetCurrentNormalChapter()->GetTransportTruckNum();
}

int PlayerModel::GetHarvesterIncomeMaxLv() const { return Const::HarvesterIncomeMaxLv; }

int PlayerModel::GetHarvesterIncomeCurrentLv() const {
    const auto lead = LeadHarvester(*GetCurrentNormalChapter());
    // No unlocked field gives -1, which cannot be mistaken for a level of 0.
    return lead ? lead->GetLv() : -1;
}

BigInt PlayerModel::GetHarvesterIncomeCurrentLvCost() const {
    const auto lead = LeadHarvester(*GetCurrentNormalChapter());
    // Here too -1 stands for no unlocked field, so test for it before using the result as a price.
    return lead ? lead->GetCurrentLvIncomeCost() : BigInt(-1);
}

// This getter and the center machine getters below do not test for null, so the current chapter
// must have a center machine.
int PlayerModel::GetCenterMachineCurrentIncomeLv() const {
    return GetCurrentNormalChapter()->centerMachine->GetIncomeLv();
}

int PlayerModel::GetCenterMachineCurrentCaseNumLv() const {
    return GetCurrentNormalChapter()->centerMachine->GetCaseNumLv();
}

int PlayerModel::GetCenterMachineMaxIncomeLv() const {
    return GetCurrentNormalChapter()->centerMachine->GetMaxInComeLv();
}

int PlayerModel::GetCenterMachineMaxCaseNum() const {
    return GetCurrentNormalChapter()->centerMachine->GetMaxCaseNum();
}

BigInt PlayerModel::GetCenterMachineCurrentLvIncomeCost() const {
    return GetCurrentNormalChapter()->centerMachine->GetCurrentLvIncomeCost();
}

BigInt PlayerModel::GetCenterMachineCurrentLvCasePerTruckCost() const {
    return GetCurrentNormalChapter()->centerMachine->GetCurrentLvCasePerTruckCost();
}
