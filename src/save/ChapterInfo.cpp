/*
 * Builds the saved state of a chapter, completes a loaded one that lacks records, and keeps its
 * money figures as strings. InitDefault makes a chapter that is mostly locked, and
 * InitOtherDefault opens a first set of things on top of it. AddMissingRecords fills the gaps of a
 * saved chapter from a fresh one, matching table rows by key and places by position.
 */
#include "save/ChapterInfo.h"

#include <algorithm>

#include "data/Const.h"
#include "data/DicStatic.h"
#include "engine/core/BigInt.h"

namespace {

/// Of which only the first may be unlocked.
Records<ForkliftInfo> Forklifts(int id, int count, bool isFirstUnlocked) {
    Records<ForkliftInfo> forklifts;
    // All forklifts of one step get the same id, so only their place in the list tells them apart.
    for (int i = 0; i < count; ++i) forklifts.push_back(ForkliftInfo::GetDefault(id, i == 0 && isFirstUnlocked));
    return forklifts;
}

std::shared_ptr<MachineInfo> NewMachine(const MachineData& row) {
    auto machine = NewRecord<MachineInfo>();
    machine->dataId = row.Id;
    machine->machineType = static_cast<eMachineType>(row.MachineType);
    machine->positionId = row.PositionId;
    // A washing machine in position 1 starts unlocked; one in position 2, or another type in
    // position 1, does not.
    machine->isUnlocked = row.PositionId == 1 && machine->machineType == eMachineType::Wash;
    return machine;
}

/// For a list with one record per table row: `fresh`'s record of each row that `saved` has none for.
template <class Record, class Key>
void AddMissingRows(Records<Record>& saved, const Records<Record>& fresh, Key Record::*key) {
    // Nulls go first, because the comparison below dereferences every record that is kept.
    std::erase(saved, nullptr);
    for (const auto& record : fresh) {
        const auto same = [&](const auto& kept) { return (*kept).*key == (*record).*key; };
        // Appends, so the order may differ from the table's: saved keys 1 and 3 with fresh keys 1,
        // 2 and 3 end as 1, 3, 2. Saved records without a fresh counterpart stay.
        if (std::ranges::none_of(saved, same)) saved.push_back(record);
    }
}

/// For a list of places, each bound to one thing of the scene: `fresh`'s record of each place that `saved` lacks.
template <class Record>
void AddMissingPlaces(Records<Record>& saved, const Records<Record>& fresh) {
    // Gaps are filled before nulls are erased, since erasing first would move later records to
    // other places. With A, null, C saved and four fresh places, place 1 is filled here and place
    // 3 is appended below.
    for (size_t place = 0; place < saved.size(); ++place)
        if (!saved[place] && place < fresh.size()) saved[place] = fresh[place];
    // The nulls left lie beyond the end of `fresh`, so erasing them shifts none of the places it
    // covers.
    std::erase(saved, nullptr);
    for (size_t place = saved.size(); place < fresh.size(); ++place) saved.push_back(fresh[place]);
}

}  // namespace

void MachineInfo::InitDefault() {
    *this = {};
    machineType = eMachineType::Cut;
    positionId = 1;
}

std::shared_ptr<ForkliftInfo> ForkliftInfo::GetDefault(int id, bool unlocked) {
    auto forklift = NewRecord<ForkliftInfo>();
    forklift->id = id;
    forklift->isUnlocked = unlocked;
    return forklift;
}

std::shared_ptr<TransportTruckInfo> TransportTruckInfo::GetDefault(bool unlocked) {
    auto truck = NewRecord<TransportTruckInfo>();
    truck->isUnlocked = unlocked;
    return truck;
}

void HarvesterInfo::InitDefault() {
    id = 0;
    lv = Const::FirstIncomeLv;
}

void QuellanFieldInfo::InitDefault() {
    *this = {};
    percent.assign(QuellanFieldInfo::kPlots, 1.0f);
}

std::shared_ptr<QuellanFieldInfo> QuellanFieldInfo::GetDefault(int id, bool unlocked) {
    auto field = NewRecord<QuellanFieldInfo>();
    field->id = id;
    field->isUnlocked = unlocked;
    return field;
}

// A plot past the end of the list counts as 0. The plot must not be negative.
float QuellanFieldInfo::GetPercent(int plot) const { return plot < std::ssize(percent) ? percent.at(plot) : 0; }

void QuellanFieldInfo::SetPercent(int plot, float growth) {
    // Grows the list just far enough: with 2 entries, plot 4 makes it 5. Those in between become
    // 0, which is what GetPercent already gave for them.
    if (plot >= std::ssize(percent)) percent.resize(plot + 1);
    percent.at(plot) = growth;
}

void CenterMachineInfo::InitDefault() {
    *this = {};
    incomeLv = Const::FirstIncomeLv;
    caseNumLv = 1;
    factoryNum = {2, 0, 0, 5, 0, 0, 0, 0, 0};
}

void OrderInfo::InitDefault() {
    *this = {};
    Value = -1;
}

void ChapterInfo::InitDefault() {
    isUnlocked = false;
    money = maxIncome = sumIncome = "0";

    // Lists that are appended to are cleared first, so that calling this on a used chapter does
    // not double them.
    machines.clear();
    for (const auto& row : DicStatic::m_machines) machines.push_back(NewMachine(*row));
    // The only step to start without an unlocked forklift; InitOtherDefault opens its first one.
    step1Forklifts = Forklifts(0, kFirstStepForklifts, false);
    step2Forklifts = Forklifts(1, kForkliftsPerStep, true);
    step5Forklifts = Forklifts(3, kForkliftsPerStep, true);
    step6Forklifts = Forklifts(4, kForkliftsPerStep, true);
    quellanFields.clear();
    for (int i = 0; i < ChapterInfo::kFields; ++i) quellanFields.push_back(QuellanFieldInfo::GetDefault(i, false));
    transportTrucks.clear();
    for (int i = 0; i < ChapterInfo::kTrucks; ++i) transportTrucks.push_back(TransportTruckInfo::GetDefault(false));

    currentOrders.clear();
    propsInWarehouse = {PropInfo::GetNew(Const::Cutted, 2), PropInfo::GetNew(Const::Fried, 0),
                        PropInfo::GetNew(Const::Packed, 0)};
    // Reset in place, so the pointer must already be set.
    centerMachineInfo->InitDefault();
    GetReward = false;
    VillageHouses.clear();
}

void ChapterInfo::InitOtherDefault() {
    // Has to come first, as it rebuilds the lists and would undo the unlocking below.
    InitDefault();
    LastLeaveChapterTime.clear();
    // front() needs a list that is not empty, so the counts of forklifts, trucks and fields used
    // in InitDefault must be at least 1.
    step1Forklifts.front()->isUnlocked = true;
    transportTrucks.front()->isUnlocked = true;
    quellanFields.front()->isUnlocked = true;
    const auto firstCutter = std::ranges::find(machines, Const::GuideMachineId, &MachineInfo::dataId);
    // If the table has no row with the guide's machine id, no further machine is opened.
    if (firstCutter != machines.end()) (*firstCutter)->isUnlocked = true;
}

// Records are taken over by pointer, not copied. `fresh` should therefore be a chapter made for
// this purpose, or a later change to a record would show in both.
void ChapterInfo::AddMissingRecords(const ChapterInfo& fresh) {
    AddMissingRows(machines, fresh.machines, &MachineInfo::dataId);
    AddMissingPlaces(step1Forklifts, fresh.step1Forklifts);
    AddMissingPlaces(step2Forklifts, fresh.step2Forklifts);
    AddMissingPlaces(step5Forklifts, fresh.step5Forklifts);
    AddMissingPlaces(step6Forklifts, fresh.step6Forklifts);
    AddMissingRows(quellanFields, fresh.quellanFields, &QuellanFieldInfo::id);
    // Runs after the merge, which has removed null fields, and so covers saved and added fields
    // alike.
    for (const auto& field : quellanFields)
        if (!field->harvester) field->harvester = NewRecord<HarvesterInfo>();
    AddMissingPlaces(transportTrucks, fresh.transportTrucks);
    AddMissingRows(propsInWarehouse, fresh.propsInWarehouse, &PropInfo::PropId);
    // A default chapter has no orders to fill gaps from, so empty entries are just dropped.
    std::erase(currentOrders, nullptr);
    if (!centerMachineInfo) centerMachineInfo = fresh.centerMachineInfo;
}

BigInt ChapterInfo::GetMoney() const { return BigInt::Parse(money); }

void ChapterInfo::SetMoney(const BigInt& value) { money = value.ToString(); }

BigInt ChapterInfo::GetSumIncome() {
    if (maxIncome.empty()) maxIncome = "0";
    if (sumIncome.empty()) sumIncome = "0";
    // The largest of the three counts as the total: a sum of 50, money of 80 and a maximum of 60
    // give 80. The result is written back, so reading the total can change the record.
    const BigInt sum = std::max({BigInt::Parse(sumIncome), GetMoney(), BigInt::Parse(maxIncome)});
    sumIncome = sum.ToString();
    return sum;
}

// Adds to the total instead of replacing it: with a total of 80, passing 20 stores 100. Going
// through GetSumIncome first means an empty or outdated sum is corrected before the addition.
void ChapterInfo::SetSumIncome(const BigInt& earned) { sumIncome = (GetSumIncome() + earned).ToString(); }
