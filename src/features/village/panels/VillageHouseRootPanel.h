/*
 * Declares the village's house list: a panel that fills the list, and a row that shows one house
 * and answers its buttons. The Com classes bind widgets to paths in the layout, and the logic
 * classes reach them through m_panel.
 */
#pragma once

#include "features/village/panels/HouseFigures.h"

class VillageHouseRootPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "CloseBtn"};
    Widget<UGUIListAdapter> Houses{this, "Bottom/VillageHouseItemRoot/ScrollRect/Viewport/Content"};
};

/// All the houses of the village, built or not.
class VillageHouseRootPanel final : public UIPanel<VillageHouseRootPanelCom> {
public:
    void Init() override;
};

class VillageHouseItemCom final : public ViewCom {
public:
    Widget<Image> IconImg{this, "Content/mask/Icon"};
    // Sits on the same object as IconImg, so the picture itself is the button.
    Widget<SurpButton> IconBtn{this, "Content/mask/Icon"};
    Widget<Text> LvTxt{this, "Content/mask/Icon/LvBg/Lv"};
    Widget<Text> NameTxt{this, "Content/Title"};
    Widget<Text> CornerTxt{this, "Content/Corner/text"};
    Widget<HouseFigures> Figures{this, "Content/Unlock"};
    Widget<Text> LockTxt{this, "Content/Lock"};
    Widget<SurpButton> UnlockBtn{this, "Content/CanUnlock"};
    Widget<> BottomObj{this, "Bottom"};
    Widget<SurpButton> UpgradeBtn{this, "Bottom/UpgradeBtn"};
    Widget<Text> AutoTxt{this, "Bottom/AutoInfo/Info"};
};

class VillageHouseItem final : public ListRow<VillageHouseItemCom, std::shared_ptr<VillageHouseModel>> {
public:
    void Init() override;
    void UpdateView(int index, const Element& house) override;

private:
    void UpdateUnlockView();
    void HouseBtnCB();
    void UnlockBtnCB();
    void UpgradeBtnCB();

    // Set by UpdateView and read by the button callbacks, so a row must be drawn before it can be
    // clicked.
    std::shared_ptr<VillageHouseModel> house_;
};
