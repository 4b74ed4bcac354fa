/*
 * Lays out the statistics screen: the widget paths of its template and the panel that fills them.
 * Washers have two fixed cards, while production lines get blocks cloned from a hidden original,
 * as many as are open. The figures are written in Init and do not follow later changes.
 */
#pragma once

#include <vector>

#include "framework/ui/Panel.h"
#include "screens/statistics/StatisticsLineCom.h"

class StatisticsPanelCom final : public ViewCom {
public:
    Widget<Button> CloseBtn{this, "Root/Top/CloseBtn"};

    Widget<Text> FactoryIncome{this, "Root/MapListRoot/Vertical/FactoryIncome/Main/FactoryIncome/num"};
    Widget<Text> OfflineLimit{this, "Root/MapListRoot/Vertical/FactoryIncome/Main/OfflineLimit/num"};
    Widget<Text> PermanentIncomeMul{this, "Root/MapListRoot/Vertical/FactoryIncome/Main/PermanentIncomeMul/num"};
    // What one case brings in across the built washers and the built machines of the open lines.
    Widget<Text> GainPerLog{this, "Root/MapListRoot/Vertical/FactoryIncome/Main/GainPerLog/num"};

    Widget<Text> Areas{this, "Root/MapListRoot/Vertical/QuellanField/Main/Right/top/Area/num"};
    // Shows the same number as Areas, one for each unlocked field.
    Widget<Text> Harvesters{this, "Root/MapListRoot/Vertical/QuellanField/Main/Right/top/Lumberjacks/num"};
    Widget<Text> Trucks{this, "Root/MapListRoot/Vertical/QuellanField/Main/Right/mid/Tree/num"};
    Widget<Text> CasesPerTruck{this, "Root/MapListRoot/Vertical/QuellanField/Main/Right/mid/Planting/num"};

    Widget<Text> WashIncome{this, "Root/MapListRoot/Vertical/Debarkers/Info/Root/Money/Text"};
    // The washers' joint time for a case, shorter than either one's when both work.
    Widget<Text> WashTime{this, "Root/MapListRoot/Vertical/Debarkers/Info/Root/quellan/Text"};
    Widget<StatisticsMachineCom> FirstWasher{this, "Root/MapListRoot/Vertical/Debarkers/Main/top/Image1"};
    Widget<StatisticsMachineCom> SecondWasher{this, "Root/MapListRoot/Vertical/Debarkers/Main/top/Image2"};

    /// The hidden original of every line's block.
    Widget<> MillingLine{this, "Root/MapListRoot/Vertical/MillingLine01"};
    /// Stays below the lines' blocks, which are added as the panel opens.
    Widget<> Units{this, "Root/MapListRoot/Vertical/Units"};
    // One row for each letter of the short number form.
    Widget<UGUIListAdapter> UnitLadder{this, "Root/MapListRoot/Vertical/Units/Main/Ladder"};
};

/// What the factory earns, and where: a snapshot taken as it opens.
class StatisticsPanel final : public UIPanel<StatisticsPanelCom> {
public:
    void Init() override;

private:
    void ShowOverview();
    void ShowFields();
    void ShowWashers();
    // Expects a line whose first machine is built.
    void ShowLine(int line, const ModelList<MachineModel>& machines);
    // Takes its own copy of the list, since it sorts it. Call it after the lines are shown.
    void MarkEfficiency(ModelList<MachineModel> lineMachines);
    void ShowUnits();

    // The open lines in the order shown, filled by ShowLine.
    std::vector<Ref<StatisticsLineCom>> statisticsLines_;
};
