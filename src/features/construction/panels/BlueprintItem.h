#pragma once

#include "features/construction/model/BlueprintModel.h"
#include "framework/ui/Panel.h"

/// A row of stars, of which it shows the first few.
class StarRow final : public Component {
public:
    void SetStars(int stars);
};

class BlueprintItemCom final : public ViewCom {
public:
    Widget<StarRow> Stars{this, "Star"};
    Widget<Text> Title{this, "TitleBg/Title"};
    Widget<Text> VillageName{this, "VillageBg/VillageName"};
    Widget<Image> VillageIcon{this, "VillageIcon"};
    Widget<SurpButton> VillageIconBtn{this, "VillageIcon"};
    Widget<> LvBg{this, "VillageIcon/LvBg"};
    Widget<Text> Lv{this, "VillageIcon/LvBg/Lv"};
    Widget<SurpButton> EvolveBtn{this, "EvolveBtn"};
    Widget<Text> Desc{this, "Desc"};
    Widget<> BrashBg{this, "BrashBg"};
    Widget<Text> BrashNum{this, "BrashBg/Title"};
    Widget<Text> ErrorTip{this, "ErrorTip"};
    Widget<> PiecesTip{this, "PiecesTip"};
    Widget<SurpButton> UnlockBtn{this, "UnlockBtn"};
    Widget<> Material{this, "Material"};
    Widget<UGUIListAdapter> Materials{this, "Material/Props"};
    Widget<> Potential{this, "Potential"};
    Widget<UGUIListAdapter> Rewards{this, "Potential/Props"};
};

/// One blueprint on the yard's second tab: what it still lacks, or what an order for its house takes and gives.
class BlueprintItem final : public ListRow<BlueprintItemCom, std::shared_ptr<BlueprintModel>> {
public:
    void Init() override;
    void UpdateView(int index, const Element& blueprint) override;

private:
    void DrawLocked();
    void DrawUnlocked();
    void Unlock();
    void OpenDetails();

    std::shared_ptr<BlueprintModel> model_;
};
