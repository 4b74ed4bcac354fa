/*
 * Declares the panel for one blueprint together with the two kinds of list row that go with it.
 * The view classes bind widgets to scene objects by path, and the panel and rows fill them from a
 * shared BlueprintModel, from props and from skills. A path here has to match the layout, so
 * moving or renaming an object there means changing its string as well.
 */
#pragma once

#include "features/construction/panels/BlueprintItem.h"
#include "features/construction/panels/MaterialRows.h"
#include "framework/ui/widgets/DismissOnPress.h"
#include "framework/ui/widgets/SpriteCreate.h"

class BlueprintPanelCom final : public ViewCom {
public:
    Widget<Text> Title{this, "Root/Title"};
    Widget<SurpButton> CloseBtn{this, "Root/CloseBtn"};
    Widget<Image> VillageIcon{this, "Root/Node/VillageIcon"};
    Widget<Text> Lv{this, "Root/Node/VillageIcon/LvBg/Lv"};
    Widget<SurpButton> TipBtn{this, "Root/Node/VillageIcon/TipBtn"};
    Widget<DismissOnPress> TipNode{this, "Root/TipNode"};
    Widget<StarRow> Stars{this, "Root/Node/DetailNode/Star"};
    Widget<UGUIListAdapter> Skills{this, "Root/Node/DetailNode/Props"};
    Widget<UGUIListAdapter> Pieces{this, "Root/Node/Blueprints"};
    // The unlock and the build button each carry a cost list of their own beneath them in the
    // layout.
    Widget<SurpButton> UnlockBtn{this, "Root/Node/UnlockBtn"};
    Widget<UGUIListAdapter> UnlockCosts{this, "Root/Node/UnlockBtn/Props"};
    Widget<SurpButton> BuildBtn{this, "Root/Node/BuildBtn"};
    Widget<UGUIListAdapter> BuildCosts{this, "Root/Node/BuildBtn/Props"};
};

/// One blueprint: its nine pieces as a puzzle, its bonuses at this grade and the next, and the button that raises it.
class BlueprintPanel final : public UIPanel<BlueprintPanelCom> {
public:
    static void OpenUI(std::shared_ptr<BlueprintModel> blueprint);

    void Init() override;

private:
    void Refresh();
    void RefreshView();
    // A MaterialShare holds an icon, the amount owned and the amount needed, with the owned amount
    // read when the share is made. The list has to be built again after the stock changes.
    std::vector<MaterialShare> Needs() const;
    void Upgrade();

    std::shared_ptr<BlueprintModel> model_;
};

class BlueprintNodeItemCom final : public ViewCom {
public:
    // Picture and Cell have the same path, so they are two components of one object.
    Widget<Image> Picture{this, ""};
    Widget<SpriteCreate> Cell{this, ""};
    Widget<Text> Count{this, "Text"};
};

/// One piece of the puzzle. The first is its bottom left.
class BlueprintNodeItem final : public ListRow<BlueprintNodeItemCom, PropPtr> {
public:
    void UpdateView(int index, const PropPtr& piece) override;
};

class PropAddDetailCom final : public ViewCom {
public:
    Widget<Image> Icon{this, "Icon"};
    Widget<Text> CurNum{this, "CurNum"};
    Widget<> Next{this, "Next"};
    Widget<Text> TarNum{this, "TarNum"};
};

/// A bonus now, and after the next upgrade.
class PropAddDetail final : public ListRow<PropAddDetailCom, std::shared_ptr<SkillModel>> {
public:
    void UpdateView(int index, const Element& skill) override;
};
