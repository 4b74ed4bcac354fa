#pragma once

#include "features/workshop/model/WorkShopItemModel.h"
#include "framework/ui/Panel.h"

class WorkItemCom final : public ViewCom {
public:
    Widget<Image> Icon{this, ""};
    Widget<SurpButton> Btn{this, ""};
    Widget<> LvBg{this, "LvBg"};
    Widget<Text> Lv{this, "LvBg/Lv"};
    Widget<> RedPoint{this, "RedPoint"};
};

/// One place in the collection: an item with its level, or a blank for one still to be found.
class WorkItem final : public ListRow<WorkItemCom, WorkItemPtr> {
public:
    void UpdateView(int index, const WorkItemPtr& item) override;
    void OnClickItem() override;

private:
    WorkItemPtr wsiModel_;
};

class WorkItemPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "Root/CloseBtn"};
    Widget<> TotalBonus{this, "Root/Gobj/TotalBonus"};
    Widget<UGUIListAdapter> BonusList{this, "Root/Gobj/TotalBonus/Content"};
    Widget<UGUIListAdapter> FactionList{this, "Root/Gobj/Nodes/Viewport/Content/FactionUpgrades/Content"};
    Widget<Text> ItemUnlock{this, "Root/Gobj/Nodes/Viewport/Content/FactionUpgrades/TitleTip/UnlockBg/ItemUnlock"};
    Widget<UGUIListAdapter> SouvenirList{this, "Root/Gobj/Nodes/Viewport/Content/Souvenir/Content"};
    Widget<Text> SouvenirUnlock{this, "Root/Gobj/Nodes/Viewport/Content/Souvenir/TitleTip/UnlockBg/SouvenirUnlock"};
};

/// The player's collection of gadgets and souvenirs, and what they add up to.
class WorkItemPanel final : public UIPanel<WorkItemPanelCom> {
public:
    void Init() override;
};
