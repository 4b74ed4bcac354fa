/*
 * Declares the panel that shows a single item, with OpenUI as the way in and the widgets bound by
 * their paths in the layout.
 */
#pragma once

#include "framework/ui/Panel.h"

class WorkShopItemModel;

class WorkItemDetailPanelCom final : public ViewCom {
public:
    Widget<Text> Title{this, "Bg/Title"};
    Widget<SurpButton> CloseBtn{this, "Bg/CloseBtn"};
    Widget<Image> Icon{this, "Bg/Bg2/Icon"};
    Widget<Text> Name{this, "Bg/Bg2/Name"};
    Widget<Text> Desc{this, "Bg/Bg2/Gobj/Desc"};
    Widget<Image> Stage{this, "Bg/Bg2/Gobj/Stage"};
    Widget<Image> StageIcon{this, "Bg/Bg2/Gobj/Stage/Icon"};
    Widget<Text> StageText{this, "Bg/Bg2/Gobj/Stage/Text"};
};

/// A closer look at one gadget or souvenir, owned or on offer.
class WorkItemDetailPanel final : public UIPanel<WorkItemDetailPanelCom> {
public:
    static void OpenUI(const WorkShopItemModel& item);

    void Init() override { CloseOn(m_panel->CloseBtn); }

private:
    // Reads the item during this call and keeps no reference, so later changes to it do not
    // appear.
    void InitView(const WorkShopItemModel& item);
};
