#pragma once

#include "framework/reddot/RedPointCom.h"
#include "framework/ui/Panel.h"

/// The side menu's rows, from the bottom up. Each name is also its red dot's path.
QUELLAN_ENUM(MainMenuType, Setting, Sta, Map, WSItem, Village, BackMain);

class MainMenuNodeCom final : public ViewCom {
public:
    Widget<Image> Icon{this, ""};
    Widget<RedPointCom> RedPoint{this, "RedPoint"};
};

/// A row of the side menu. It hides itself where it leads nowhere.
class MainMenuNode final : public ListRow<MainMenuNodeCom, MainMenuType> {
public:
    void UpdateView(int index, const MainMenuType& type) override;
    void OnClickItem() override;

private:
    MainMenuType mmType_ = MainMenuType::Setting;
};

/// The side menu: settings, statistics, the map, the workshop's items, and the way to the village and back.
class MainMenuCom final : public ViewCom {
public:
    void Init();
    /// Up to date, even when it is asked for before the menu has heard of a change.
    Ref<SceneObject> RowOf(MainMenuType type);

private:
    void UpdateView();

    Widget<UGUIListAdapter> Adapter{this, ""};
};
