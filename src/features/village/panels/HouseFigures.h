#pragma once

#include <memory>

#include "framework/ui/Panel.h"

class VillageHouseModel;

/// What an unlocked house earns and gives, as both the house list and the house's own pop-up show it.
class HouseFigures final : public ViewCom {
public:
    void Draw(const std::shared_ptr<VillageHouseModel>& house);
    /// Puts the house's experience against the next level's price on a button, which is off until that can be paid.
    static void DrawUpgrade(const VillageHouseModel& house, SurpButton& button, bool marksShortfall);

private:
    Widget<Text> incomeTxt_{this, "Income/Desc"};
    Widget<Text> awayCaption_{this, "Away/Caption"};
    Widget<Text> awayTxt_{this, "Away/Desc"};
    Widget<Text> durationTxt_{this, "Duration/Desc"};
    Widget<Text> bonusTxt_{this, "Bonus/Desc"};
    Widget<Text> nextTxt_{this, "Next/Desc"};
};
