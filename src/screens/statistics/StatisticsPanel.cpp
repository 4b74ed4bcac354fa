/*
 * Fills the statistics screen once, as it opens, from the player's and the shop's models. Init
 * writes the overview, the fields and the washers, then clones a block for each line whose first
 * machine is built. Along the way it gathers the built machines of those lines, because the gain
 * per case and the efficiency marks compare across lines. The unit legend comes last, to end up
 * below the cloned blocks.
 */
#include "screens/statistics/StatisticsPanel.h"

#include <algorithm>
#include <numeric>

#include "data/Const.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/MachineModel.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "screens/machines/UpgradeLooks.h"
#include "shop/model/ShopModel.h"

QUELLAN_COMPONENT(StatisticsPanelCom);

namespace {

constexpr int kFirstWasherId = 0;

/// What one case earns at these machines together.
BigInt IncomePerCase(const ModelList<MachineModel>& machines) {
    BigInt sum;
    for (const auto& machine : machines) {
        if (machine->IsUnlocked())
            sum += DataStatic::player->GetMachineIncomeIncludeManagerByMachineID(machine->GetId());
    }
    return sum;
}

// The order matters: ShowWashers gives the first entry to the first card and the second to the
// other.
ModelList<MachineModel> Washers() {
    return {DataStatic::player->GetMachineById(kFirstWasherId),
            DataStatic::player->GetMachineById(Const::WashMachine2Id)};
}

/// The washers working side by side, each at the time that its own row shows, so that the block's figure agrees
/// with its rows and with the machine panel. Infinite while none is built.
float WashingSecondsPerCase(const ModelList<MachineModel>& washers) {
    // Side by side, rates add up and times do not: washers of 2 and 3 seconds make 1/2 + 1/3 = 5/6
    // of a case a second, so 1.2 seconds a case.
    float casesPerSecond = 0;
    for (const auto& washer : washers)
        if (washer->IsUnlocked()) casesPerSecond += 1 / UpgradeLooks::SecondsPerCase(*washer);
    // With no washer built this divides by a floating-point zero, and PerCaseText shows the
    // infinite result as a placeholder.
    return 1 / casesPerSecond;
}

}  // namespace

void StatisticsPanel::Init() {
    HoldMask();
    CloseOn(m_panel->CloseBtn);
    ShowOverview();
    ShowFields();
    ShowWashers();

    ModelList<MachineModel> working;
    for (const int line : {Const::LINE1_ID, Const::LINE2_ID, Const::LINE3_ID}) {
        const ModelList<MachineModel> machines = DataStatic::player->GetMachineInLine(line);
        // Also keeps the promise that InitData needs, a line with at least one built machine.
        if (machines.empty() || !machines.front()->IsUnlocked()) continue;
        ShowLine(line, machines);
        std::ranges::copy_if(machines, std::back_inserter(working), &MachineModel::IsUnlocked);
    }
    // Must come before the next call, which moves `working` away.
    m_panel->GainPerLog->SetText(StringUtils::GetNumStr(IncomePerCase(Washers()) + IncomePerCase(working)));
    MarkEfficiency(std::move(working));
    ShowUnits();
}

void StatisticsPanel::ShowUnits() {
    std::vector<int> rungs(StringUtils::ShortScaleSymbols().size());
    // The rungs are just 0, 1, 2 and so on, each an index into the table of symbols.
    std::iota(rungs.begin(), rungs.end(), 0);
    m_panel->UnitLadder->SetData<StatisticsUnit>(std::move(rungs));
    // Clones join the same parent after the legend, so it has to be moved to the end once they
    // exist.
    m_panel->Units->SetAsLastSibling();
}

void StatisticsPanel::ShowOverview() {
    m_panel->FactoryIncome->SetText(PerMinuteText(DataStatic::player->GetSumIncome()));
    m_panel->OfflineLimit->SetText(Localize("StatisticsPanel_OfflineHours", DataStatic::shop->GetOfflineDuration()));
    m_panel->PermanentIncomeMul->SetText(Format("x{0}", DataStatic::player->GetCurrentChapterPlus()));
}

void StatisticsPanel::ShowFields() {
    const PlayerModel& player = *DataStatic::player;
    const int fields = player.GetCurrentUnlockedQuellanFieldsNum();
    m_panel->Areas->SetText(Localize("StatisticsPanel_AreaNum", fields));
    m_panel->Harvesters->SetText(ToText(fields));
    m_panel->Trucks->SetText(ToText(player.GetCurrentUnlockedTransportTruckNum()));
    m_panel->CasesPerTruck->SetText(ToText(player.GetCenterMachineCurrentCaseNumLv()));
}

void StatisticsPanel::ShowWashers() {
    const ModelList<MachineModel> washers = Washers();
    m_panel->WashIncome->SetText(PerMinuteText(DataStatic::player->GetMachineSumIncome(eMachineType::Wash)));
    m_panel->WashTime->SetText(PerCaseText(WashingSecondsPerCase(washers)));
    // A washer's card shows its own time, while the cards of a line share the line's.
    m_panel->FirstWasher->Show(*washers[0], UpgradeLooks::SecondsPerCase(*washers[0]));
    m_panel->SecondWasher->Show(*washers[1], UpgradeLooks::SecondsPerCase(*washers[1]));
}

void StatisticsPanel::ShowLine(int line, const ModelList<MachineModel>& machines) {
    const Ref<SceneObject> block = m_panel->MillingLine->Clone(m_panel->MillingLine->Parent());
    block->SetName(Format("Line{0}", line));
    block->SetActive(true);
    // Kept for MarkEfficiency, which runs after the last line is shown.
    statisticsLines_.push_back(block->GetComponent<StatisticsLineCom>());
    statisticsLines_.back()->InitData(Localize("StatisticsPanel_MillingLine", line), machines);
}

// The marks judge the machines themselves, at their levels: a manager's bonus raises a card but not its machine.
void StatisticsPanel::MarkEfficiency(ModelList<MachineModel> lineMachines) {
    // Ascending, so the least profitable is in front and the best at the back. Among equals the
    // order of the lines holds: the earliest takes the low mark and the latest the high one.
    std::ranges::stable_sort(lineMachines, std::less(), &MachineModel::GetCurrentLvIncomePerMin);
    // With no line shown the machine list is empty too, but then this loop does not run and back()
    // is not reached.
    for (const auto& line : statisticsLines_) {
        // Both ids are offered to each line; one that lacks the machine returns false and stays
        // unmarked.
        line->SetEfficiency(lineMachines.back()->GetId(), true);
        // A lone machine would be best and worst at once, so it gets the high mark only.
        if (lineMachines.size() > 1) line->SetEfficiency(lineMachines.front()->GetId(), false);
    }
}
