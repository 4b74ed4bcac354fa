#pragma once

#include <string>

#include "engine/core/BigInt.h"
#include "factory/model/ModelList.h"
#include "framework/ui/Panel.h"

class MachineModel;

/// "1.2K/min".
std::string PerMinuteText(const BigInt& income);
/// "6.5s/", which the icon of a case completes.
std::string PerCaseText(float seconds);

/// One machine's card on the statistics screen.
class StatisticsMachineCom final : public ViewCom {
public:
    void Show(const MachineModel& machine, float secondsPerCase);
    void MarkEfficiency(bool isHighest) { SetShown(Efficiency->Child(isHighest ? 0 : 1), true); }

private:
    Widget<> Locked{this, "namebg_G"};
    Widget<Text> Name{this, "name/Title"};
    Widget<Text> Profit{this, "name/profit/Text"};
    Widget<Text> Speed{this, "name/quellan/Text"};
    /// A picture for each of its looks.
    Widget<> IconSet{this, "IconSet"};
    Widget<> Efficiency{this, "Efficiency"};
};

/// One production line on the statistics screen. It is as fast as its last working machine.
class StatisticsLineCom final : public ViewCom {
public:
    /// The first of the machines is built.
    void InitData(std::string title, ModelList<MachineModel> models);
    /// Marks the most or the least profitable machine. False when it is not of this line.
    bool SetEfficiency(int machineId, bool isHighest);

private:
    Ref<StatisticsMachineCom> Card(size_t index) const;

    Widget<Text> Title{this, "TitleBg/PFTitle"};
    Widget<Text> SumIncome{this, "Info/Root/Money/Text"};
    Widget<Text> SumSpeed{this, "Info/Root/quellan/Text"};
    Widget<Image> speedIcon{this, "Info/Root/quellan/quellan"};
    Widget<> Machines{this, "Main/top"};

    ModelList<MachineModel> machinesData_;
};

class StatisticsUnitCom final : public ViewCom {
public:
    Widget<Text> Rung{this, "Text"};
};

/// One rung of the legend of the short form's letters: a unit, and what a thousand of the one below it make.
class StatisticsUnit final : public ListRow<StatisticsUnitCom, int> {
public:
    void UpdateView(int index, const int& rung) override;
};
