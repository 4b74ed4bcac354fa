#pragma once

#include "engine/motion/TweenAnimation.h"
#include "features/village/panels/HouseFigures.h"

class VillageHouseCom;

class VillageHousePanelCom final : public ViewCom {
public:
    Widget<SurpButton> MaskBtn{this, "Mask"};
    Widget<TweenAnimation> CloseTween{this, "Mask"};
    Widget<> MainBg{this, "MainBg"};
    Widget<TweenAnimation> BeginTween{this, "MainBg"};
    Widget<SurpButton> LeftBtn{this, "ChangeBtn/Left"};
    Widget<TweenAnimation> LeftTween{this, "ChangeBtn/Left"};
    Widget<SurpButton> RightBtn{this, "ChangeBtn/Right"};
    Widget<TweenAnimation> RightTween{this, "ChangeBtn/Right"};
    Widget<SurpButton> UpgradeBtn{this, "MainBg/UpgradeBtn"};
    Widget<Text> NameTxt{this, "MainBg/Top/Name"};
    Widget<SurpButton> CloseBtn{this, "MainBg/Top/CloseBtn"};
    Widget<Image> HouseIconImg{this, "MainBg/Top/Data/Infos/mask/HouseIcon"};
    Widget<Text> LvTxt{this, "MainBg/Top/Data/Infos/mask/HouseIcon/LvBg/Lv"};
    Widget<HouseFigures> Figures{this, "MainBg/Top/Data/Infos/Left"};
    Widget<UGUIListAdapter> ManagerNode{this, "MainBg/Top/Data/ManagerNode"};
};

/// The pop-up under one unlocked house, which the camera closes in on. Its arrows step through the others.
class VillageHousePanel final : public UIPanel<VillageHousePanelCom> {
public:
    static void AddVillageHousePanel(std::shared_ptr<VillageHouseModel> house);

    void Init() override;
    void Close() override;

private:
    void ShowHouse(std::shared_ptr<VillageHouseModel> house);
    void UpdateInfoView();
    /// To the next unlocked house (1) or the one before (-1), round and round.
    void Step(int direction);
    void UpgradeBtnCB();
    void CloseBtnCB();
    Routine Leave();
    Tween Punch() const;
    float FadeSeconds() const;
    void ZoomOut();

    std::shared_ptr<VillageHouseModel> house_;
    /// The house that the camera is on; empty once the camera has been sent back.
    Ref<VillageHouseCom> inFocus_;
    bool isLeaving_ = false;
};
