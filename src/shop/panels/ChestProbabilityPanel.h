/*
 * Declares the odds panel and the two kinds of row nested in it, each paired with a ViewCom that
 * finds its nodes by path. A ChestProbabilityNode row turns one chest type into a list of
 * ProbabilityModel, and a ChestProbabilityInfo row draws one of those.
 */
#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/ui/Panel.h"
#include "shop/model/ChestOdds.h"

class ChestProbabilityPanelCom final : public ViewCom {
public:
    Widget<ScrollView> Chest{this, "Bg/Chest"};
    Widget<UGUIListAdapter> Content{this, "Bg/Chest/viewport/content"};
    Widget<SurpButton> CloseBtn{this, "Bg/CloseBtn"};
    Widget<SurpButton> ArrowDownBtn{this, "Bg/ArrowDownBtn"};
    Widget<SurpButton> ArrowUpBtn{this, "Bg/ArrowUpBtn"};
};

/// What chests may hold, a section for each.
class ChestProbabilityPanel final : public UIPanel<ChestProbabilityPanelCom> {
public:
    ChestProbabilityPanel() { uiLayer = eUILayer::Pop; }

    void Init() override;
    // Must follow the opening of the panel: Init wires only the buttons and the scrolling and
    // gives the list no content.
    void InitDate(std::vector<ChestType> chestTypes);

private:
    void OnScroll(Vec2 position);
};

class ChestProbabilityNodeCom final : public ViewCom {
public:
    Widget<Image> Icon{this, "title/icon"};
    Widget<Text> Name{this, "title/name"};
    Widget<UGUIListAdapter> Content{this, "content/viewport/content"};
};

class ChestProbabilityNode final : public ListRow<ChestProbabilityNodeCom, ChestType> {
public:
    void UpdateView(int index, const ChestType& chestType) override;
};

class ChestProbabilityInfoCom final : public ViewCom {
public:
    Widget<Image> CurrencyIcon{this, "currencyIcon"};
    // Parent of TopLight, so hiding it hides the light too; PieceMask does the same for
    // HouseDebris.
    Widget<Image> ManagerIcon{this, "managerIcon"};
    Widget<> TopLight{this, "managerIcon/topLight"};
    Widget<> PieceMask{this, "mask"};
    Widget<> HouseDebris{this, "mask/HouseDebris"};
    Widget<Text> Probability{this, "probability"};
};

class ChestProbabilityInfo final : public ListRow<ChestProbabilityInfoCom, ProbabilityModel> {
public:
    void UpdateView(int index, const ProbabilityModel& cell) override;
};
