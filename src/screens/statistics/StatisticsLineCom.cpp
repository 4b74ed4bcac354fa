/*
 * Turns machine models into the cards and totals of one production line, and writes the legend of
 * unit letters. InitData keeps the machines in card order, and SetEfficiency relies on that order
 * later to find the card of an id. The two text helpers also serve the panel that holds the lines,
 * so that figures read alike across the screen.
 */
#include "screens/statistics/StatisticsLineCom.h"

#include <cmath>

#include "data/ImgNameConst.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/MachineModel.h"
#include "framework/localization/Localize.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"

QUELLAN_COMPONENT(StatisticsMachineCom);
QUELLAN_COMPONENT(StatisticsLineCom);
QUELLAN_COMPONENT(StatisticsUnitCom);

namespace {

constexpr const char* kNoIncome = "- -";
constexpr const char* kNoSpeed = "- -s/";

/// What it earns in this factory, which a machine quicker than the line before it does not raise.
BigInt IncomeOf(const MachineModel& machine) { return DataStatic::player->GetMachineFedIncomePerMin(machine.GetId()); }

}  // namespace

std::string PerMinuteText(const BigInt& income) { return Localize("WorkerPanel_min", StringUtils::GetNumStr(income)); }

// A rate of zero makes the time infinite, which shows as the placeholder instead of a number.
std::string PerCaseText(float seconds) { return std::isfinite(seconds) ? Format("{0:0.0}s/", seconds) : kNoSpeed; }

void StatisticsMachineCom::Show(const MachineModel& machine, float secondsPerCase) {
    const bool built = machine.IsUnlocked();
    SetShown(Locked, !built);
    Name->SetText(machine.GetAssetName(false));
    Profit->SetText(built ? PerMinuteText(IncomeOf(machine)) : Localize("WorkerPanel_min", kNoIncome));
    Speed->SetText(built ? PerCaseText(secondsPerCase) : kNoSpeed);
    // Only switches a picture on and hides none, so the card counts on its pictures starting
    // hidden and its machine keeping one look.
    SetShown(IconSet->Child(machine.GetMeshIndex()), true);
}

void StatisticsLineCom::InitData(std::string title, ModelList<MachineModel> models) {
    machinesData_ = std::move(models);
    const ModelList<MachineModel> built = AllWhere(machinesData_, &MachineModel::IsUnlocked);
    // Needs at least one built machine. The last built one sets the pace, even if unbuilt ones
    // follow it.
    const MachineModel& last = *built.at(built.size() - 1);
    BigInt income;
    for (const auto& machine : built) income += IncomeOf(*machine);

    Title->SetText(std::move(title));
    SumIncome->SetText(PerMinuteText(income));
    // The line turns out a case as often as its cases reach its last machine.
    const float lineSeconds = 1 / DataStatic::player->GetMachineFedCasePerSec(last.GetId());
    SumSpeed->SetText(PerCaseText(lineSeconds));
    speedIcon->SetSprite(Format(ImgNameConst::QuellanUrl, static_cast<int>(last.GetMachineType()) + 1));
    // Unbuilt machines get a card too, so Machines must have a child for each model. The cards
    // share the line's pace, not each machine's own.
    for (size_t i = 0; i < machinesData_.size(); ++i) Card(i)->Show(*machinesData_[i], lineSeconds);
}

bool StatisticsLineCom::SetEfficiency(int machineId, bool isHighest) {
    const auto machine = std::ranges::find(machinesData_, machineId, &MachineModel::GetId);
    if (machine == machinesData_.end()) return false;
    // The distance from the start of the list is the card's index.
    Card(machine - machinesData_.begin())->MarkEfficiency(isHighest);
    return true;
}

Ref<StatisticsMachineCom> StatisticsLineCom::Card(size_t index) const {
    return Machines->Child(static_cast<int>(index))->GetComponent<StatisticsMachineCom>();
}

// The letters stand apart from the figures in colour, or a capital O would read as a nought: "1O = 1000St".
void StatisticsUnit::UpdateView(int, const int& rung) {
    constexpr const char* kRung = "1<color=#8A5CD6>{0}</color> = 1000<color=#8A5CD6>{1}</color>";
    const auto symbols = StringUtils::ShortScaleSymbols();
    const auto unit = static_cast<size_t>(rung);
    // The lowest unit has no letter below it, so its rung ends in a bare 1000.
    m_panel->Rung->SetText(Format(kRung, symbols[unit], unit == 0 ? "" : symbols[unit - 1]));
}
