/*
 * Declares the manager screen as two nested lists: the panel's rows are ManagerMuster groups, and
 * each group has its own list of ManagerNode cards.
 */
#pragma once

#include "factory/model/ManagerModel.h"
#include "framework/ui/Panel.h"
#include "screens/rows/MenuTabCom.h"

class ManagerMusterCom final : public ViewCom {
public:
    Widget<Text> TitleTxt{this, "Top/TitleBg/Title"};
    Widget<UGUIListAdapter> Content{this, "Content"};
};

/// The cards of one kind of manager under a title.
class ManagerMuster final : public ListRow<ManagerMusterCom, ManagerMusterModel> {
public:
    void UpdateView(int index, const ManagerMusterModel& group) override;
};

class ManagerPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "Root/Top/CloseBtn"};
    Widget<MenuTabCom> ProductionBtn{this, "Root/Content/ButtonRoot/ProductionBtn"};
    Widget<MenuTabCom> SalesBtn{this, "Root/Content/ButtonRoot/SalesBtn"};
    // Parent of both lists below, so moving it back to the origin scrolls whichever tab is shown
    // to its start.
    Widget<RectTransform> ContentLygp{this, "Root/Content/ScrollRect/ViewPort/Content"};
    Widget<UGUIListAdapter> LeftCont{this, "Root/Content/ScrollRect/ViewPort/Content/Left"};
    Widget<UGUIListAdapter> RightCont{this, "Root/Content/ScrollRect/ViewPort/Content/Right"};
    Widget<SurpButton> HireBtn{this, "Root/Bottom/HireBtn"};
};

/// Every manager's card, by kind: production on one tab and sales on the other. A village has only its own.
class ManagerPanel final : public UIPanel<ManagerPanelCom> {
public:
    void Init() override;
    void Close() override;

    void OnClickProductionBtn() { RefreshView(true); }
    void OnClickSalesBtn() { RefreshView(false); }

private:
    void RefreshView(bool isLeft);
    // Passing the current tab makes RefreshView see no change, so the cached groups are drawn
    // again without being collected anew.
    void Redraw() { RefreshView(isLeft_); }
    void OnClickHireBtn();
    void OnClickCloseBtn();
    void InspectGuide();

    // Starts as false so that the RefreshView(true) in Init counts as a change of tab and fills
    // managerMuster_ for the first time.
    bool isLeft_ = false;
    std::vector<ManagerMusterModel> managerMuster_;
};
